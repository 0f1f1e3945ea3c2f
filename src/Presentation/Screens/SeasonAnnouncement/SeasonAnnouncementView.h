#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementModel.h"

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class SpeechBubble;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

class SeasonAnnouncementPresenter;

/// The new season's poster. Once the coach has spoken, a touch anywhere leads on.
class SeasonAnnouncementView final : public ViewOf<SeasonAnnouncementModel, SeasonAnnouncementPresenter> {
private:
    /// The poster in one frame, which shapes its paragraphs as it sizes them; in the next, the coach with the hidden bubble,
    /// and all of it made ready to draw, which writes the glyphs that its texts lack rather than leave them to the first
    /// frame that draws all of it.
    Task<> BuildOverFrames() override;
    void BuildHeader();
    void BuildTitle(const Ref<Control>& body);

    /// Gives the height of their lower edge.
    float BuildParagraphs(const Ref<Control>& body);

    void BuildButton(const Ref<Control>& body, float y);
    void BuildCoach(const Ref<Control>& body);

    Task<> OnOpen(bool animate) override;
    IPromise<> AnimateIn();
    void OnTouchStarted(TapEventData data) override;

    Ref<QdMaterial> commonMat;
    Ref<Image> coachCircle;
    Ref<Image> coachImage;
    Ref<SpeechBubble> speechBubble;
    bool tapEnabled = false;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
