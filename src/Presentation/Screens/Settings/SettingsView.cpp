/*
 * Runs the popup and its pages: one page is shown while the others are made hidden, in frames with
 * nothing better to do. After opening, ReadyLaterPages shapes texts, makes page parts and fills
 * meshes in small steps. A press or tap that comes sooner finishes the wanted page at once through
 * Made. Background work gives way in ranks: the deletion question needs a free frame, the pages
 * and the advert dialog a quiet one, which also waits for the question, and the texts of the
 * deletion wait an idle one, which waits for the advert dialog too.
 */
#include "Presentation/Screens/Settings/SettingsView.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Presentation/Atlases/Settings.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Messages/MessageBoxView.h"
#include "Presentation/Screens/Settings/LanguageContent.h"
#include "Presentation/Screens/Settings/LegalContent.h"
#include "Presentation/Screens/Settings/MainContent.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"
#include "Presentation/Screens/Settings/SubSettingsContent.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

constexpr float MusicFadeTime = 5; // seconds
/// A quarter of a second: those of the popup's arrival, or of a page's, have more to draw.
constexpr int FramesBeforeShaping = 15;

// In the order of their places in the popup. The main page is not here, because CreateContent
// makes it whole.
constexpr SettingsPage LaterPages[] = {SettingsPage::Account, SettingsPage::Language, SettingsPage::Legal};

} // namespace

void SettingsView::PrepareToTransitionToTutorial() {
    BackgroundAudioPlayer().Stop(MusicFadeTime);
}

Task<> SettingsView::BuildOverFrames() {
    // The material comes first, because the header, the body and the pages are handed it as they
    // are made.
    commonMat = CreateMaterial(TextureLibrary().Settings(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.PopUp_Confirmation_TopBar().Size().x, 664}});
    co_await NextBuildFrame();
    PrepareToDraw();
}

Task<> SettingsView::OnOpen(bool /*animate*/) {
    // Kept but not awaited: the popup counts as open at once, and ReadyAdSettings can later wait
    // for this work to end.
    laterPagesReadied = ReadyLaterPages();
    return Task<>::CompletedTask();
}

// The order matters: texts are shaped before the labels that use them are made, and meshes are
// filled once the pages exist.
IPromise<> SettingsView::ReadyLaterPages() {
    co_await WaitForFrames(FramesBeforeShaping);
    for (const SettingsPage page : LaterPages) {
        for (const Label::CreateArgs& label : SubSettingsContent::FrameLabels(page)) {
            co_await ShapeTextOverFrames(label, {this, &SettingsView::NextQuietFrame}, /*readingApart=*/true);
        }
    }
    // A sign-in makes it on the account page.
    co_await ShapeTextOverFrames(AccountContent_NotSignedIn::DisconnectLabel(), {this, &SettingsView::NextQuietFrame},
                                 /*readingApart=*/true);

    co_await ReadyOverFrames(1, {this, &SettingsView::MakeNextPagePart});
    co_await FillHiddenMeshes(Ref(&pages->Owner()), /*placingGlyphs=*/false, {}, {this, &SettingsView::NextQuietFrame});
    ShapeDeletionWait(); // held by the frames that it waits for
}

IPromise<> SettingsView::ShapeDeletionWait() {
    for (const Label::CreateArgs& text : Messages::MessageBoxView::TextsOf(MessageBoxes::Account_Deleting_Content())) {
        co_await ShapeTextOverFrames(text, {this, &SettingsView::NextIdleFrame});
    }
}

// True means call again. A busy frame returns true without making anything. Otherwise any_of stops
// at the first page that had a part to make, so at most one part is made a call: the account
// page's, then the language page's, then the legal page's. False comes when none of them has any
// left.
bool SettingsView::MakeNextPagePart() {
    return !IsQuietFrame() ||
           std::ranges::any_of(LaterPages, [this](SettingsPage page) { return PageOf(page)->MakeNextPart(*model); });
}

IPromise<> SettingsView::NextQuietFrame() {
    // Waits at least one frame even if the present one is quiet, so that steps in a loop fall in
    // different frames.
    do {
        co_await WaitForNextFrame();
    } while (!IsQuietFrame());
}

IPromise<> SettingsView::NextIdleFrame() {
    do {
        co_await WaitForNextFrame();
    } while (!IsQuietFrame() || (adSettingsReadied && adSettingsReadied.IsPending()));
}

bool SettingsView::IsQuietFrame() const {
    return IsFreeFrame() && !(questionShaped && questionShaped.IsPending());
}

bool SettingsView::IsFreeFrame() const {
    // Not free if a step of the deletion question has claimed this frame, if input was handled in
    // it, or if another screen is in front or being made.
    return busyFrame != Engine::Scene::Current().FrameCount() && !Engine::Runtime::Current().Input().HasHandledThisFrame() &&
           presenter->IsInFront();
}

void SettingsView::ShapeDeletionQuestion() {
    const bool authenticated = presenter->HasCloudBackup();
    // Shapes again only when the answer has changed: a second visit to the account page does
    // nothing, but a sign-in in between turns false to true and brings the other question.
    if (questionShapedFor != authenticated) {
        questionShapedFor = authenticated;
        questionShaped = ShapeQuestion(authenticated);
    }
}

IPromise<> SettingsView::ShapeQuestion(bool authenticated) {
    // Not beside the press or the tap that asks for the page.
    co_await NextQuestionFrame();
    for (const Label::CreateArgs& text :
         Messages::MessageBoxView::TextsOf(MessageBoxes::Account_ShouldDelete_Content(authenticated))) {
        co_await ShapeTextOverFrames(text, {this, &SettingsView::NextQuestionFrame});
    }
}

IPromise<> SettingsView::NextQuestionFrame() {
    do {
        // Tests for a free frame, not a quiet one: a quiet frame waits for the question to be
        // shaped, so the question would be waiting for itself.
        co_await WaitForNextFrame();
    } while (!IsFreeFrame());
    // Claims the frame, so that IsFreeFrame is false for the rest of it and other background work
    // stays out.
    busyFrame = Engine::Scene::Current().FrameCount();
}

void SettingsView::CreateHeader() {
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.PopUp_Confirmation_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_Cog(),
                                     .IconOffset = {15, 5},
                                     .TitleT9nId = "screens.settings.title",
                                     .TitleSpacing = -3,
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {this, &VtxView::Close}});
}

Ref<Control> SettingsView::CreateContentContainer() {
    return PopupChrome::CreateContentContainer(this, atlas.PopUp_Confirmation_TopBar().Size().y);
}

void SettingsView::CreateContent(const Ref<Control>& parent) {
    PopupChrome::CreateBody(parent, commonMat, atlas.PopUp_TileVertical(), atlas.PopUp_Lowerbevel());

    pages = parent;
    // Counted after the body's parts are added and before the first page, so it is the main page's
    // own index. With three children there, the main page is child 3.
    firstPageIndex = static_cast<int>(parent->Owner().Children().size());
    mainContent = SettingsContent::Create<MainContent>(PageArgs("Main", 0), *model);
    curContent = mainContent;
}

// Keeps the pages in the order of their places whichever is made first. If only the language page
// exists besides the main one, the legal page (place 3) gets 1 + 0 + 1 = 2 and lands after it; an
// account page made later gets 1 and goes in before both.
SettingsContent::CreateArgs SettingsView::PageArgs(const char* name, int place) const {
    // After the pages before it that have been made.
    const int before =
        (place > 0 ? 1 : 0) + (place > 1 && accountContent_NotSignedIn ? 1 : 0) + (place > 2 && languageContent ? 1 : 0);
    return {.Control = {.Parent = pages,
                        .Layout = Fill().Rect(2, 0, 2, atlas.PopUp_Lowerbevel().Size().y).Pivot_TopCenter(),
                        .Name = name,
                        .SiblingIndex = firstPageIndex + before},
            .Material = commonMat,
            .Presenter = presenter};
}

// Creates the page on first use, with no parts made and disabled, so that it stays hidden until
// SwitchTo enables it. Later calls return the same page.
template <std::derived_from<SettingsContent> T>
const Ref<T>& SettingsView::Page(Ref<T>& page, const char* name, int place) {
    if (!page) {
        page = SettingsContent::CreateUnmade<T>(PageArgs(name, place));
        page->Disable();
    }
    return page;
}

Ref<SettingsContent> SettingsView::Made(SettingsPage page) {
    Ref<SettingsContent> content = PageOf(page);
    // Makes just the parts that the quiet frames have not reached, which for the main page is
    // none.
    content->MakeRest(*model);
    return content;
}

Ref<SettingsContent> SettingsView::PageOf(SettingsPage page) {
    switch (page) {
    case SettingsPage::Main: return mainContent;
    case SettingsPage::Account: return Page(accountContent_NotSignedIn, AccountPage, 1);
    case SettingsPage::Language: return Page(languageContent, LanguagePage, 2);
    case SettingsPage::Legal: return Page(legalContent, LegalPage, 3);
    }
    // The cases cover the whole enum. A new page needs its own case here, since reaching this line
    // is undefined behaviour.
    std::unreachable();
}

// Comes with the press, ahead of the tap's SwitchTo, and leaves the page on show as it is.
void SettingsView::Prepare(SettingsPage page) {
    Made(page);
    if (page == SettingsPage::Account) {
        ShapeDeletionQuestion();
    }
}

void SettingsView::SwitchTo(SettingsPage page) {
    curContent->Disable();
    // Finished before it is enabled, so that a half-made page is not shown. Switching to the page
    // already on show disables it and enables it again.
    curContent = Made(page);
    curContent->Enable();
    if (page == SettingsPage::Account) {
        // Does nothing if the press has already started the shaping for the same answer.
        ShapeDeletionQuestion();
    }
    const bool readyingAdSettings = adSettingsReadied && adSettingsReadied.IsPending();
    if (page == SettingsPage::Legal && model->ShowAdsConsentButton && !readyingAdSettings) {
        adSettingsReadied = ReadyAdSettings(); // one part a frame however often the page is shown meanwhile
    }
}

IPromise<> SettingsView::ReadyAdSettings() {
    // Lets the later pages finish first, so that the two do not share the quiet frames.
    if (laterPagesReadied) {
        co_await laterPagesReadied;
    }
    co_await ReadyOverFrames(FramesBeforeShaping, {this, &SettingsView::ReadyNextAdSettingsPart});
}

bool SettingsView::ReadyNextAdSettingsPart() {
    // As with page parts, a busy frame just asks to be called again, and the presenter's false
    // ends the work.
    return !IsQuietFrame() || presenter->ReadyAdSettings();
}

void SettingsView::ShowSignedInWith(AuthProvider provider) {
    // Does nothing unless the account page has been made and is enabled. A sign-in can change
    // which deletion question applies, so its texts are checked again.
    if (accountContent_NotSignedIn && accountContent_NotSignedIn->Enabled()) {
        accountContent_NotSignedIn->ShowSignedInWith(provider);
        ShapeDeletionQuestion();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
