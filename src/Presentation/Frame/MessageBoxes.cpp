/*
 * Composes the content, icon, buttons and handlers of the ready-made boxes and passes them to the
 * Wait, Tell and Ask forms of MessageBox. Most text ids share a stem to which the helpers add a
 * suffix, while boxes with irregular ids or parts build their content by hand. Notify serves
 * notices with a callback, and TellAndWait those with a task. Texts come from Control, so Control
 * has to be initialised before a box or its content is asked for.
 */
#include "Presentation/Frame/MessageBoxes.h"

#include "Presentation/Texts/T.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::MessageBoxes {

namespace {

using namespace MessageBox;

Text Get(const std::string& id) {
    return Control::Texts().Get(id);
}

// Without a DeviceInfo instance the answer is false, so the texts for other platforms are used.
bool IsApple() {
    return DeviceInfo::Instance() && DeviceInfo::Instance()->IsApplePlatform;
}

/// The texts whose ids end in ".header" and ".body".
Content Untitled(const std::string& id, Icon icon) {
    return {.Header = Get(id + ".header"), .Body = Get(id + ".body"), .Icon = icon};
}

// For example, "messages.skipRewards" reads messages.skipRewards.header, .title and .body.
Content Titled(const std::string& id, Icon icon) {
    Content content = Untitled(id, icon);
    content.Title = Get(id + ".title");
    return content;
}

// Both update boxes use this. Only the body depends on the platform, so its id is chosen at run
// time.
Content UpdateNotice() {
    return {.Header = Get("messages.updateRequired.header"),
            .Body = Get(T::messages_updateRequired_body(IsApple())),
            .Icon = Icon::Alert};
}

// The action runs first, and closesBox is then the answer to the box. The capture copies the
// action, since the tap can come when the caller's reference is gone.
Callback<bool()> Answering(bool closesBox, const Action& action) {
    return [=] {
        action();
        return closesBox;
    };
}

// OnButtonTapped stays unset, so the button follows the same path as a dismissal: onAcknowledge
// runs and the box closes.
void Notify(const Content& content, const Action& onAcknowledge, const MessageBox::Surface& surface = {}) {
    Tell(content, {.OnAcknowledge = onAcknowledge, .Surface = surface});
}

// The task completes from OnAcknowledge, which the button and a dismissal both reach, so a closed
// box does not leave its caller waiting. Setting OnButtonTapped here would bypass that for the
// button.
Task<> TellAndWait(const Content& content, Button button = Button::Ok) {
    const TaskCompletionSource<> acknowledged;
    // The handler captures its own copy of the completion source, as this function returns before
    // the player answers.
    Tell(content, {.Button = button, .OnAcknowledge = [acknowledged] { acknowledged.SetResult(); }});
    return acknowledged.Task();
}

// Cancel's handler also runs on a dismissal, so only the Delete button leads to onDelete.
void AskToDelete(bool authenticated, const Action& onDelete, const Action& onCancel) {
    Ask(Account_ShouldDelete_Content(authenticated), {.PositiveButton = Button::Delete,
                                                      .NegativeButton = Button::Cancel,
                                                      .OnPositiveTap = Answering(true, onDelete),
                                                      .OnNegativeTap = onCancel});
}

} // namespace

Task<CompleteToken> Account_BackingUpUserProfile() {
    return Wait(Account_BackingUpUserProfile_Content(), true);
}

Task<CompleteToken> Account_Deleting() {
    return Wait(Account_Deleting_Content(), true);
}

Task<CompleteToken> Account_Disconnecting() {
    return Wait(Untitled("messages.account.disconnecting", Icon::Cog), true);
}

Task<CompleteToken> Account_RestoringUserProfile() {
    return Wait(Account_RestoringUserProfile_Content(), true);
}

// This box has a title and no body, which neither Untitled nor Titled gives, so its content is put
// together here.
Task<CompleteToken> Ads_Loading(MessageBox::Icon icon) {
    return Wait({.Header = Get("messages.adsLoading.header"), .Title = Get("messages.adsLoading.title"), .Icon = icon}, true);
}

Task<CompleteToken> PointOfSale_ContactingStore(MessageBox::Icon icon, Callback<bool()> readyAhead) {
    return Wait({.Header = Get("messages.pointOfSale.contactingStore.header"),
                 .Body = Get(T::messages_pointOfSale_contactingStore_body(IsApple())),
                 .Icon = icon},
                true, std::move(readyAhead));
}

// The wait above takes its content from here as well, so texts shaped ahead from it match those
// the box shows. The same holds for the deletion and restore contents below.
Content Account_BackingUpUserProfile_Content() {
    return Untitled("messages.account.backingUpUserProfile", Icon::Cog);
}

Content Account_Deleting_Content() {
    return Untitled("messages.account.deleting", Icon::Cog);
}

Content Account_RestoringUserProfile_Content() {
    return Untitled("messages.account.restoringUserProfile", Icon::Cog);
}

Content Account_RestoringUserProfile_NotFound_Content() {
    return Untitled("messages.account.restoringUserProfileNotFound", Icon::Alert);
}

Content Account_ShouldDelete_Content(bool authenticated) {
    return Titled(authenticated ? "messages.account.delete.authenticated" : "messages.account.delete.anonymous", Icon::Alert);
}

Task<> Account_BackingUpUserProfile_Failed() {
    return TellAndWait(Untitled("messages.account.backingUpUserProfileFailed", Icon::Alert));
}

Task<> Account_Delete_Failed() {
    return TellAndWait(Untitled("messages.account.deletingFailed", Icon::Alert));
}

Task<> Account_Disconnect_Failed() {
    return TellAndWait(Untitled("messages.account.disconnectingFailed", Icon::Alert));
}

Task<> Account_RestoringUserProfile_Failed() {
    return TellAndWait(Untitled("messages.account.restoringUserProfileFailed", Icon::Alert));
}

Task<> Account_RestoringUserProfile_NotFound() {
    return TellAndWait(Account_RestoringUserProfile_NotFound_Content());
}

Task<> Account_SignInFailed() {
    return TellAndWait(Untitled("messages.account.signInFailed", Icon::Alert));
}

// Shows the same notice as UpdateRequired, but here the Update button closes the box, and a
// dismissal is allowed and ends the task too.
Task<> UpdateRequired_ProfileTooOld() {
    return TellAndWait(UpdateNotice(), Button::Update);
}

void Ads_Unavailable(Action onAcknowledge) {
    Notify(Titled("messages.adsUnavailable", Icon::Alert), onAcknowledge);
}

void GeneralError(Action onAcknowledge) {
    Notify(Untitled("messages.generalError", Icon::Alert), onAcknowledge);
}

void Matchmaking_Failed(Action onAcknowledge) {
    Notify(Untitled("messages.matchmakingFailed", Icon::Alert), onAcknowledge);
}

void NoBrowser(Action onAcknowledge) {
    Notify(Untitled("messages.noBrowser", Icon::Alert), onAcknowledge);
}

void PointOfSale_Offline(Action onAcknowledge) {
    Notify(Untitled("messages.pointOfSale.offline", Icon::WiFi), onAcknowledge);
}

void PointOfSale_PurchaseFailed(Action onAcknowledge) {
    Notify(Untitled("messages.pointOfSale.purchaseFailed", Icon::Alert), onAcknowledge);
}

void PointOfSale_PurchasingDisabled(Action onAcknowledge) {
    Notify(Untitled("messages.pointOfSale.purchasingDisabled", Icon::Alert), onAcknowledge);
}

void SeasonPass_SeasonComplete(Action onAcknowledge) {
    Notify(Titled("messages.seasonComplete", Icon::Coach), onAcknowledge);
}

void StartFailed(Action onAcknowledge) {
    Notify(Untitled("messages.startFailed", Icon::Alert), onAcknowledge);
}

// The header is shared with StartFailed, while the body is its own. The token from Wait is
// dropped, so nothing here can complete it to close the box.
void StartFailedAgain() {
    Wait({.Header = Get("messages.startFailed.header"), .Body = Get("messages.startFailedAgain.body"), .Icon = Icon::Alert},
         false)
        .SurfaceErrors();
}

void StarLeague_UnableToLoadLeaderboards(Action onAcknowledge) {
    Notify(Titled("messages.starLeague.unableToLoadLeaderboards", Icon::WiFi), onAcknowledge);
}

void StarLeague_UnableToCollectPrize(Action onAcknowledge) {
    // The two ids of this box are the other way round.
    Notify({.Header = Get("messages.starLeague.unableToCollectPrize.body"),
            .Body = Get("messages.starLeague.unableToCollectPrize.header"),
            .Icon = Icon::Alert},
           onAcknowledge);
}

void FeatureInDevelopment(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.featureInDevelopment", Icon::Paddle), onAcknowledge, surface);
}

void InsufficientFunds_ChallengeUnlock(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.challengeUnlock", Icon::Gems), onAcknowledge, surface);
}

void InsufficientFunds_CharacterUpgrade(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.characterUpgrade", Icon::Coins), onAcknowledge, surface);
}

void InsufficientFunds_CoinPackPurchase(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.coinPackPurchase", Icon::Gems), onAcknowledge, surface);
}

void InsufficientFunds_CreditPackPurchase(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.creditPackPurchase", Icon::Gems), onAcknowledge, surface);
}

void InsufficientFunds_OutOfCredits(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.outOfCredits", Icon::Credits), onAcknowledge, surface);
}

void InsufficientFunds_PowerPackPurchase(Action onAcknowledge, MessageBox::Surface surface) {
    Notify(Titled("messages.insufficientFunds.powerPackPurchase", Icon::Gems), onAcknowledge, surface);
}

// The button runs onAcknowledge and answers false, so the box stays; the close button, still shown
// by default, takes the OnAcknowledge path and closes it. That is why the action is given twice.
void PowerPackShopUnlocked(Action onAcknowledge) {
    Tell(Titled("messages.powerPackShopUnlocked", Icon::Coach),
         {.AllowModalClose = false, .OnAcknowledge = onAcknowledge, .OnButtonTapped = Answering(false, onAcknowledge)});
}

// With neither a close button nor a modal dismissal, OnButtonTapped is the one handler needed. It
// answers false, so the box stays up and a further tap runs onAcknowledge again.
void UpdateRequired(Action onAcknowledge) {
    Tell(UpdateNotice(), {.Button = Button::Update,
                          .AllowModalClose = false,
                          .ShowCloseButton = false,
                          .OnButtonTapped = Answering(false, onAcknowledge)});
}

void Account_ShouldDelete_Anonymous(Action onDelete, Action onCancel) {
    AskToDelete(false, onDelete, onCancel);
}

void Account_ShouldDelete_Authenticated(Action onDelete, Action onCancel) {
    AskToDelete(true, onDelete, onCancel);
}

void Account_ShouldDisconnect(Action onPositiveTap, Action onNegativeTap) {
    Ask(Titled("messages.account.shouldDisconnect", Icon::Alert),
        {.OnPositiveTap = Answering(true, onPositiveTap), .OnNegativeTap = onNegativeTap});
}

void SeasonPass_SkipRewards(Action onPositiveTap, Action onNegativeTap) {
    Ask(Titled("messages.skipRewards", Icon::Alert),
        {.OnPositiveTap = Answering(true, onPositiveTap), .OnNegativeTap = onNegativeTap});
}

// OnResult is used because OnNegativeTap would also run on a dismissal. Positive and Close both
// lead to onPositiveTap, Negative alone to onNegativeTap; with OnPositiveTap unset, the box closes
// on Yes.
void ChangeName_CloseConfirmation(Action onPositiveTap, Action onNegativeTap) {
    Ask({.Header = Get("messages.changeNameCloseConfirmation.title"),
         .Body = Get("messages.changeNameCloseConfirmation.body"),
         .Icon = Icon::Cog},
        {.OnResult = [=](AskResult result) { result == AskResult::Negative ? onNegativeTap() : onPositiveTap(); }});
}

} // namespace Quandrel::Games::Vtx::MessageBoxes
