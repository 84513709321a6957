// How the layer stack lifts the current layer above the advert banner.
#include "core/layer_manager.h"
#include "core/ui/interpolators.h"
#include "core/ui/tween_animation.h"

namespace lexivo {
namespace {

// Seconds for each unit that the bottom edge rises: 100 units take 0.35 seconds, 50 take 0.175.
constexpr float kSecondsPerUnitOfGrowth = 0.35f / 100;

// The layer hears of every step, as a whole number with the fraction cut off: an offset of 49.8 is
// passed on as 49.
void SetBottomOffset(LayerMain& layer, float offset) {
    layer.GetObject().SetOffsetMin({0, offset});
    layer.OnBannerChange(static_cast<int>(offset));
}

}  // namespace

class BannerLayoutAnimation : public TweenAnimation {
public:
    BannerLayoutAnimation() { interpolator = InterpolatorFactory::Get("ease-out 2"); }

    // Growing takes time; shrinking is instant.
    void Move(LayerMain& layer, float start, float end) {
        mLayer = layer;
        mStart = start;
        mEnd = end;
        // A drop from 100 to 40 gives -60, which the lower bound turns into a duration of 0.
        duration = std::max(0.0f, end - start) * kSecondsPerUnitOfGrowth;
        Start(layer.GetObject());
    }

    // The tween itself is not stopped. Its remaining steps find no layer and do nothing, until
    // Move supplies one again.
    void LetGo() { mLayer = nullptr; }

    void DoTransform(float t, Object&) override {
        if (mLayer) SetBottomOffset(*mLayer, engine::Lerp(mStart, mEnd, t));
    }

private:
    Ref<LayerMain> mLayer;
    float mStart = 0;
    float mEnd = 0;
};

void LayerManager::SetBannerHeightInLocal(int bannerHeight) {
    // Stored before the early return below, so the height is remembered even while no layer can
    // use it.
    const bool changed = std::exchange(mBannerHeight, bannerHeight) != bannerHeight;
    // It would go on lifting its layer to a height that no longer holds.
    if (changed && mBannerLayoutAnimation) mBannerLayoutAnimation->LetGo();
    LayerMain* layer = GetCurrentLayer();
    if (!layer || !layer->m_BannerLayoutEnable) return;
    engine::Guard(layer, [&] {
        const float offset = layer->GetObject().OffsetMin().y;
        const auto height = static_cast<float>(bannerHeight);
        // A layer that returns true from OnBannerChange has dealt with the height itself, and its
        // offset is left alone.
        if (layer->OnBannerChange(bannerHeight) || offset == height) return;
        // The banner is as high as before, but this layer does not fit it yet, so it jumps there
        // without a tween.
        if (!changed) return SetBottomOffset(*layer, height);
        if (!mBannerLayoutAnimation) mBannerLayoutAnimation = std::make_shared<BannerLayoutAnimation>();
        mBannerLayoutAnimation->Move(*layer, offset, height);
    });
}

}  // namespace lexivo
