#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One twinkle, or several that are driven together. Times are in seconds.
class ISparkle {
public:
    virtual bool Enabled() const = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;

    /// With a time to live it fades out again that long after it has appeared.
    virtual IPromise<> FadeIn(float delay = 0, float alpha = 1, std::optional<float> ttl = {}) = 0;

    /// Ends disabled.
    virtual IPromise<> FadeOut(float delay = 0, float time = 0.2f) = 0;

    /// Fades in, then comes and goes about once in `period`, until the next fade.
    virtual void Pulse(float delay, float alpha, float period) = 0;

    virtual void Rotate(float delay, float degreesPerSec) = 0;

protected:
    ~ISparkle() = default;
};

/// An image that twinkles and spins.
class Sparkle final : public Image, public ISparkle {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        bool RandomizeRotation = true;
        const Engine::Shader* Shader = nullptr;
        Games::Sprite Sprite;
        Ref<QdTexture> Texture;
    };

    static Ref<Sparkle> Create(CreateArgs args);

    bool Enabled() const override { return Image::Enabled(); }
    void Disable() override { Image::Disable(); }
    void Enable() override { Image::Enable(); }
    IPromise<> FadeIn(float delay = 0, float alpha = 1, std::optional<float> ttl = {}) override;
    IPromise<> FadeOut(float delay = 0, float time = 0.2f) override;
    void Pulse(float delay, float alpha, float period) override { Twinkle(delay, alpha, period); }
    void Rotate(float delay, float degreesPerSec) override { RotateContinuously(degreesPerSec, delay); }

private:
    IPromise<> Twinkle(float delay, float alpha, float period);
};

/// A list of sparkles that are driven together.
class Sparkles final : public ISparkle {
public:
    Sparkles() = default;

    /// New sparkles, all in the middle of `parent`.
    Sparkles(int count, const Ref<IControlContainer>& parent, const Ref<QdTexture>& texture, const Sprite& sprite);

    void Add(Ref<Sparkle> sparkle) { sparkles.push_back(std::move(sparkle)); }
    const Ref<Sparkle>& operator[](std::size_t index) const { return sparkles.at(index); }
    auto begin() const { return sparkles.begin(); }
    auto end() const { return sparkles.end(); }

    bool Enabled() const override;
    void Disable() override;
    void Enable() override;
    IPromise<> FadeIn(float delay = 0, float alpha = 1, std::optional<float> ttl = {}) override;
    IPromise<> FadeOut(float delay = 0, float time = 0.2f) override;
    void Pulse(float delay, float alpha, float period) override;
    void Rotate(float delay, float degreesPerSec) override;

private:
    std::vector<Ref<Sparkle>> sparkles;
};

} // namespace Quandrel::Games::Vtx
