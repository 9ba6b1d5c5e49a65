#include "maker/base/ads/ad_location.hpp"

#include <mutex>
#include <set>

namespace quillora {

AdLocationKeyword::AdLocationKeyword(const std::string& text) {
    // The configuration names a handful of places, and a reload names the same ones again.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> texts;
    const std::scoped_lock lock(mutex);
    keyword = *texts.insert(text).first;
}

} // namespace quillora
