// Stands in for an advert network, and shows no real advert. A rewarded video is always ready, and is a short panel
// with a tip. The banner and the full-screen adverts are placeholders that never load unless the settings say so.
#pragma once

#include <optional>

#include "host/base/context.h"

namespace host {

class Adverts {
public:
    explicit Adverts(Context& context);

    void SetFocused(bool focused);

private:
    void Update();
    void ShowVideo();

    bool IsSwitchedOn(int module) const;
    void Load(int module);
    void Show(int module);
    void ShowBanner();
    void FitBanner();
    void HideBanner();

    Context& m_Context;
    bool m_VideoAnnounced = false;
    engine::Ref<Panel> m_Video;
    size_t m_VideosShown = 0;
    engine::Ref<engine::Object> m_Banner;
    // The screen's scale when the game was last told the banner's height.
    float m_BannerScale = 0;
    // The real time at which the window lost the focus.
    std::optional<double> m_LeftAt;
};

}  // namespace host
