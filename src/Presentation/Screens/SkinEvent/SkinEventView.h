#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"
#include "Presentation/Screens/SkinEvent/SkinEventTheme.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

class SkinEventPresenter;

/// The points and the time left over a row of every character in the event's skin, dressed in the event's theme.
class SkinEventView final : public PopupViewOf<SkinEventModel, SkinEventPresenter> {
private:
    Task<> BuildOverFrames() override { return BuildThenPrepareToDraw(); }
    void Build() override;
    Task<> OnOpen(bool animate) override;

    void Create_Background();
    void Create_CloseButton();
    void Create_Meter();
    void Create_Title();
    void Create_Subtitle();
    void Create_Avatar();
    void Create_Timer();
    void Create_Footer();
    void Create_ScrollView();
    void Create_CharacterContent();

    Text TitleText() const;
    Text SubtitleText() const;

    IPromise<> RewardAvatar();
    IPromise<> GlideToFirstCharacters();

    Ref<QdMaterial> commonMat;
    Ref<QdScrollViewHorizontal> scrollView;
    SkinEventTheme theme;
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
