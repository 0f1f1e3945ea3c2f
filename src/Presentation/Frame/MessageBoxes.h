#pragma once

#include "Presentation/Frame/MessageBox.h"

/// The game's ready-made message boxes, one for each situation. Their texts are read when they open.
namespace Quandrel::Games::Vtx::MessageBoxes {

// Waits: each stays until its token is completed.

Task<CompleteToken> Account_BackingUpUserProfile();
Task<CompleteToken> Account_Deleting();
Task<CompleteToken> Account_Disconnecting();
Task<CompleteToken> Account_RestoringUserProfile();
Task<CompleteToken> Ads_Loading(MessageBox::Icon icon);
/// It readies what the store shows next in its build frames (`MessageBox::Wait`).
Task<CompleteToken> PointOfSale_ContactingStore(MessageBox::Icon icon, Callback<bool()> readyAhead);

/// What the wait of a sign-in's first backup says, for a view that shapes its texts before it may show it.
MessageBox::Content Account_BackingUpUserProfile_Content();
/// What the wait of a deletion says, for a view that shapes its texts before it may show it.
MessageBox::Content Account_Deleting_Content();
/// What the wait of a restore says, for a view that shapes its texts before it may show it.
MessageBox::Content Account_RestoringUserProfile_Content();
/// What the notice of an account without a profile to restore says, for a view that shapes its texts before it may show it.
MessageBox::Content Account_RestoringUserProfile_NotFound_Content();
/// What the question before a deletion asks, of a player with a backup in the cloud or without, for a view that shapes its
/// texts before it may ask it.
MessageBox::Content Account_ShouldDelete_Content(bool authenticated);

// Notices whose task ends when the player leaves the box, in whichever way.

Task<> Account_BackingUpUserProfile_Failed();
Task<> Account_Delete_Failed();
Task<> Account_Disconnect_Failed();
Task<> Account_RestoringUserProfile_Failed();
Task<> Account_RestoringUserProfile_NotFound();
Task<> Account_SignInFailed();
Task<> UpdateRequired_ProfileTooOld();

// Notices that are acknowledged by their button and by any dismissal.

void Ads_Unavailable(Action onAcknowledge = nullptr);
void GeneralError(Action onAcknowledge = nullptr);
void Matchmaking_Failed(Action onAcknowledge = nullptr);
void NoBrowser(Action onAcknowledge = nullptr);
void PointOfSale_Offline(Action onAcknowledge = nullptr);
void PointOfSale_PurchaseFailed(Action onAcknowledge = nullptr);
void PointOfSale_PurchasingDisabled(Action onAcknowledge = nullptr);
void SeasonPass_SeasonComplete(Action onAcknowledge = nullptr);
void StartFailed(Action onAcknowledge = nullptr);
void StarLeague_UnableToLoadLeaderboards(Action onAcknowledge = nullptr);
void StarLeague_UnableToCollectPrize(Action onAcknowledge = nullptr);

void FeatureInDevelopment(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_ChallengeUnlock(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_CharacterUpgrade(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_CoinPackPurchase(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_CreditPackPurchase(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_OutOfCredits(Action onAcknowledge, MessageBox::Surface surface = {});
void InsufficientFunds_PowerPackPurchase(Action onAcknowledge, MessageBox::Surface surface = {});

// Notices that stay up after their button, until the screen changes.

void PowerPackShopUnlocked(Action onAcknowledge);
void UpdateRequired(Action onAcknowledge);

// A notice without a button, which stays until the screens are cleared.

void StartFailedAgain();

// Questions. A dismissal takes the second answer.

void Account_ShouldDelete_Anonymous(Action onDelete, Action onCancel);
void Account_ShouldDelete_Authenticated(Action onDelete, Action onCancel);
void Account_ShouldDisconnect(Action onPositiveTap, Action onNegativeTap);
void SeasonPass_SkipRewards(Action onPositiveTap, Action onNegativeTap);

/// Asks whether to go on editing, so here a dismissal counts as Yes.
void ChangeName_CloseConfirmation(Action onPositiveTap, Action onNegativeTap);

} // namespace Quandrel::Games::Vtx::MessageBoxes
