/// Stand-ins for the advert networks. They report what a network would, and show cards of our own over the game.
#pragma once

#include "stage/stage.h"

namespace host {

/// Its "video" takes three seconds. "Shown" comes at the end, so that the game does not run on unseen behind it.
class HouseVideos : public stage::AdNetwork {
public:
    explicit HouseVideos(stage::Stage& stage) : stage_(stage) {}

    void init(const std::string& appKey, std::function<void(const stage::AdEvent&)> listener) override;
    void load(const std::string& zone) override;
    void check(const std::string& zone) override { load(zone); }
    void show(const std::string& zone) override;

private:
    void report(stage::AdEvent::Phase phase, stage::Millis wait);

    stage::Stage& stage_;
    std::function<void(const stage::AdEvent&)> listener_;
    stage::Ref<stage::Group> card_;
    std::size_t cardsShown_ = 0;
};

/// A slim strip that takes no touches.
class HouseBanners : public stage::BannerNetwork {
public:
    explicit HouseBanners(stage::Stage& stage) : stage_(stage) {}

    void init(const std::string& unitId, std::function<void(const std::string& response)> listener) override;
    void show(stage::Vec position) override;
    void hide() override { strip_.remove(); }

private:
    stage::Stage& stage_;
    stage::Ref<stage::Group> strip_;
};

} // namespace host
