#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Settings/AccountContent_NotSignedIn.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/Settings/SettingsPage.h"
#include "Quandrel.Core/Lifetime/Held.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Games::Vtx::Screens::Settings {

class SettingsPresenter;

class LanguageContent;
class LegalContent;

/// The frame of the settings popup, and the four pages that take turns in it. A page other than the first is made a part a
/// frame, hidden, in the quiet frames after the popup has opened, or what is left of it when it is first needed, as its button
/// is pressed or else when it is shown.
class SettingsView final : public PopupViewOf<SettingsModel, SettingsPresenter> {
public:
    void SwitchTo(SettingsPage page);
    void Prepare(SettingsPage page);

    void SignInSucceeded(AuthProvider provider) { ShowSignedInWith(provider); }
    void DisconnectSucceeded() { ShowSignedInWith(AuthProvider::None); }
    void PrepareToTransitionToTutorial();

private:
    static constexpr const char* AccountPage = "Account_NotSignedIn";
    static constexpr const char* LanguagePage = "Languages";
    static constexpr const char* LegalPage = "Legal";

    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;
    /// In the frames after the popup has opened, which have little to do but draw the screen below: a few words of the later
    /// pages' texts each, each text read in a frame before its first words, then a part of a page each, so that the press
    /// on a page's button does not have to make it, and then their meshes, so that the tap that shows a page has less to
    /// draw for the first time.
    IPromise<> ReadyLaterPages();
    /// After them, a few words a frame, the texts of the box that waits for a deletion, which is made in one frame once the
    /// deletion is agreed to.
    IPromise<> ShapeDeletionWait();
    /// Once the account page is asked for, and again once the player has signed in or out there, ahead of the rest: a few
    /// words a frame, the texts of the question that its delete button asks, which the box would otherwise shape in its
    /// build frames, most of their words new to their fonts.
    void ShapeDeletionQuestion();
    IPromise<> ShapeQuestion(bool authenticated);
    /// A free frame, which the later pages' readying leaves to it.
    IPromise<> NextQuestionFrame();
    /// Whether a part was left to make; one is, in a frame that is not quiet.
    bool MakeNextPagePart();
    /// Never the frame of a touch: of a press on a page's button, which makes what is left of the page, of the tap that
    /// shows it and draws it for the first time, nor of a toggle's or another button's, which has its own work.
    IPromise<> NextQuietFrame();
    /// A free frame in which the deletion's question is not being shaped.
    bool IsQuietFrame() const;
    /// A frame in which the popup is in front, with no screen being made, and no touch has reached a handler.
    bool IsFreeFrame() const;
    /// A quiet frame in which the ad settings are not readied.
    IPromise<> NextIdleFrame();
    /// A part of the ad settings' dialog a frame, so that neither the press on its button nor the tap, in whose frame the
    /// dialog comes, has to make it; once the later pages are ready, so that no frame makes a part of both.
    IPromise<> ReadyAdSettings();
    /// Whether a part was left to make; one is, in a frame that is not quiet.
    bool ReadyNextAdSettingsPart();
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    /// Its place is among the pages, which keep their order whichever are made first.
    SettingsContent::CreateArgs PageArgs(const char* name, int place) const;
    /// The page, as far as it has been made.
    template <std::derived_from<SettingsContent> T>
    const Ref<T>& Page(Ref<T>& page, const char* name, int place);
    /// The page, as far as it has been made.
    Ref<SettingsContent> PageOf(SettingsPage page);
    /// The page, made whole.
    Ref<SettingsContent> Made(SettingsPage page);
    void ShowSignedInWith(AuthProvider provider);

    Ref<QdMaterial> commonMat;
    Ref<Control> pages;
    int firstPageIndex = 0;
    Ref<AccountContent_NotSignedIn> accountContent_NotSignedIn;
    Ref<LanguageContent> languageContent;
    Ref<LegalContent> legalContent;
    Ref<SettingsContent> mainContent;
    Ref<SettingsContent> curContent;
    Held<IPromise<>> laterPagesReadied{this};
    Held<IPromise<>> adSettingsReadied{this};
    Held<IPromise<>> questionShaped{this};
    /// Whether the question last shaped was a backed-up player's.
    std::optional<bool> questionShapedFor;
    /// Of shaping the deletion's question.
    std::int64_t busyFrame = -1;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
