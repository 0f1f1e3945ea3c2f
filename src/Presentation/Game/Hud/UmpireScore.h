#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The score line of an announcement. It shows the score before the point, until `Reveal`.
class UmpireScore final : public VtxControl {
public:
    struct Point {
        int P1Score = 0;
        int P2Score = 0;
        int PointWinner = 0;
        int Server = 0;
    };

    static Ref<UmpireScore> Create(const ControlArgs& args, const Point& point, const Ref<QdMaterial>& material);

    Engine::Bounds Bounds() const override;

    /// Shows the score after the point, and where the next serve is from, once `delay` has passed: the frames before it
    /// make ready what that frame shows and plays. Fulfilled as it shows them.
    IPromise<> Reveal(float delay);

private:
    Ref<QdAudioClip> PointSound() const;
    void UpdateScore(const Ref<QdAudioClip>& sound);
    void ShowServeIndicator();
    void Build(const Ref<QdMaterial>& material);
    void Highlight(const Ref<Label>& label, int score, const Ref<QdAudioClip>& sound);

    Point point;
    Ref<Label> lblPlayer1;
    Ref<Label> lblPlayer2;
    Ref<Image> imgServeIndicator;
};

} // namespace Quandrel::Games::Vtx
