/*
 * Fills the foot of the profile with one of two contents: a caption with sign-in buttons, or a
 * picture with the age of the last backup. Create builds the sign-in half even for a player whose
 * model hides it, so that ShowBackup and ShowReauthenticationRequired can later swap the halves
 * without building buttons. Both depend on the container, alert and label made by CreateSignIn,
 * which therefore has to run first. The model is read only during Create; later changes arrive as
 * arguments.
 */
#include "Presentation/Screens/Profile/AccountSection.h"

#include "Presentation/Atlases/Profile.h"
#include "Presentation/Controls/Buttons/SignInButton.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Screens::Profile {

namespace {

const auto& atlas = Atlases::Profile::Instance;

// The second row lies 52 units below the first. Google takes the first row whenever Apple is not
// offered.
constexpr float FirstRowY = -66;
constexpr float SecondRowY = -118;

// The limits are tested from small to large, so each branch relies on the earlier ones having
// failed: 4.9 minutes reads as just now, 42.4 minutes becomes 42, and 100 minutes is 1.67 hours,
// shown as 2. Hours are the largest unit, so three days come out as 72. A negative age falls into
// the first branch.
Text DescribeAge(TimeSpan age) {
    const auto& texts = Control::Texts();
    if (age.TotalMinutes() < 5) {
        return texts.Get("screens.profile.accountBackedUp_justNow");
    }
    if (age.TotalMinutes() < 60) {
        return texts.Format("screens.profile.accountBackedUp_minutesAgo", static_cast<int>(std::rint(age.TotalMinutes())));
    }
    // In the default rounding mode rint sends halves to the even neighbour: 150 minutes is 2.5
    // hours and gives 2, 210 minutes is 3.5 hours and gives 4.
    return texts.Format("screens.profile.accountBackedUp_hoursAgo", static_cast<int>(std::rint(age.TotalHours())));
}

} // namespace

Ref<AccountSection> AccountSection::Create(const CreateArgs& args, const ProfileModel& model) {
    auto section = Control::Create<AccountSection>({.Parent = args.Parent, .Layout = Fill(), .Name = "account"});
    // Has to be set before the calls below, since the images they make draw with it.
    section->commonMat = args.Material;
    section->CreateSignIn(model);
    section->CreateSignInButtons(args, model);

    // A player who is not registered matches no branch and needs none: CreateSignIn has already
    // enabled the sign-in container with its plain caption.
    if (model.IsReauthenticationRequired) {
        section->ShowWarning();
    } else if (model.ShowBackup() && model.AccountBackupTimestamp) {
        section->ShowBackup(*model.AccountBackupTimestamp);
    } else if (model.ShowBackup()) {
        QdLog::Error("The Profile screen thinks it doesn't need to show Sign In but the AccountBackupTimestamp is null. "
                     "This will result in the empty grey panel.");
    }
    return section;
}

// Can be called again with a new age: the previous picture is disposed first, or two would lie at
// the same offset.
void AccountSection::ShowBackup(TimeSpan age) {
    signInContainer->Disable();
    if (backupContainer) {
        backupContainer->Dispose();
    }

    backupContainer = Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -425), .Name = "backup"},
                                     .Material = commonMat,
                                     .Sprite = atlas.Profile_AcctBackup()});
    std::vector<Label::CreateArgs> labels = BackupLabels(age);
    labels[0].Control.Parent = backupContainer;
    const auto caption = Label::Create(labels[0]);
    // The time hangs from the caption rather than from the picture, so it stays below the caption
    // however many lines that wraps to.
    labels[1].Control.Parent = caption;
    Label::Create(labels[1]);
}

// The order matters, as ShowBackup takes entry 0 for the caption and entry 1 for the time. Parent
// is left unset in both, and whoever creates the labels has to fill it in.
std::vector<Label::CreateArgs> AccountSection::BackupLabels(TimeSpan age) {
    return {{.Control = {.Layout = BottomCenter().Pivot_TopCenter().Width(90), .Name = "accountBackedUp"},
             .Text = Texts().Get("screens.profile.accountBackedUp"),
             .QdStyle = VtxLabelStyles::HeadingLItalic(),
             .CharacterSpacing = -1.5f,
             .Face = {0.5f},
             .HorizontalAlignment = HorizontalTextAlignment::Center,
             .Outline = {VtxColors::StrokeBlack, 2.5f},
             .VerticalAlignment = VerticalTextAlignment::Top,
             .WordWrapping = true},
            {.Control = {.Layout = BottomCenter().Pivot_TopCenter().Offset(0, 9), .Name = "time"},
             .Text = DescribeAge(age),
             .QdStyle = VtxLabelStyles::DisplayXXS(),
             .CharacterSpacing = -1.5f,
             .Color = VtxColors::TextYellow,
             .Face = {1},
             .HorizontalAlignment = HorizontalTextAlignment::Center,
             .Outline = {VtxColors::StrokeBlack, 2.3f},
             .VerticalAlignment = VerticalTextAlignment::Top}};
}

// The picture is only disabled here and stays owned by the section, until a later ShowBackup
// disposes it.
void AccountSection::ShowReauthenticationRequired(AuthProvider provider) {
    if (backupContainer) {
        backupContainer->Disable();
    }
    signInContainer->Enable();
    signInAlert->Enable();
    ShowWarning();

    // With both buttons present, Apple sits at -66 and Google at -118. For a Google account Apple
    // disappears and Google moves up to -66, leaving no gap. For an Apple account no move is
    // needed, as Apple already holds the first row. Either button may be null, hence the checks.
    if (provider == AuthProvider::Google && signInButton_Apple) {
        signInButton_Apple->Disable();
        if (signInButton_Google) {
            signInButton_Google->SetAnchoredPosY(FirstRowY);
        }
    } else if (provider == AuthProvider::Apple && signInButton_Google) {
        signInButton_Google->Disable();
    }
}

void AccountSection::CreateSignIn(const ProfileModel& model) {
    signInContainer = ControlContainer::Create(
        {.Parent = this, .Enabled = model.ShowSignIn(), .Layout = StretchTop().Rect(0, -412, 0, 0), .Name = "signIn"});
    signInAlert = Image::Create({.Control = {.Parent = signInContainer,
                                             .Enabled = model.SignInRequiresAttention,
                                             .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, 18),
                                             .Name = "alert"},
                                 .Interactable = true,
                                 .Material = commonMat,
                                 .Sprite = atlas.ServeTimer_Alert()});
    signInLabel = Label::Create({.Control = {.Parent = signInContainer, .Layout = TopCenter().Width(300), .Name = "signIn"},
                                 .Text = Texts().Get("screens.profile.signIn"),
                                 .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                 .CharacterSpacing = -1.5f,
                                 .Color = VtxColors::TextWhite,
                                 .Face = {-0.6f},
                                 .HorizontalAlignment = HorizontalTextAlignment::Center,
                                 .LineSpacing = 10,
                                 .VerticalAlignment = VerticalTextAlignment::Top});
}

// An Apple account gets only the Apple button, on whatever platform. With no provider yet, an
// Apple platform gets both buttons and others get Google alone. A Google account gets Google
// alone, in the first row.
void AccountSection::CreateSignInButtons(const CreateArgs& args, const ProfileModel& model) {
    const AuthProvider provider = model.SignInProvider;

    if (provider == AuthProvider::Apple || (provider == AuthProvider::None && model.IsApplePlatform)) {
        signInButton_Apple = SignInButton::Create({.Parent = signInContainer,
                                                   .PosY = FirstRowY,
                                                   .Provider = AuthProvider::Apple,
                                                   .Language = model.SelectedLocale,
                                                   .OnTap = args.OnApple});
    }
    if (provider != AuthProvider::Apple) {
        // Made after the Apple button because its row depends on whether that one exists.
        signInButton_Google = SignInButton::Create({.Parent = signInContainer,
                                                    .PosY = signInButton_Apple ? SecondRowY : FirstRowY,
                                                    .Provider = AuthProvider::Google,
                                                    .Language = model.SelectedLocale,
                                                    .OnTap = args.OnGoogle});
    }
}

void AccountSection::ShowWarning() {
    signInLabel->SetColor(VtxColors::RadicalRed);
    signInLabel->SetText(Texts().Get("screens.profile.reauthenticationRequired"));
    // Measured after the text is set, since the warning may wrap to a different number of lines
    // within the label's fixed width.
    signInLabel->SetHeight(signInLabel->PreferredSize().y);
}

} // namespace Quandrel::Games::Vtx::Screens::Profile
