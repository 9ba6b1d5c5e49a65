/*
 * Keeps key-value pairs, a device id and install trackers in one in-memory record, loaded from a
 * state file on first use and written back whole after a change. Writes and event deliveries go
 * through the same serial queue, so an event sent after a change is delivered after that change's
 * write. The watchdog runs on a thread of its own and reaches the rest through `Send`, which is
 * why the listener has a mutex.
 */
#include "standins/phone/tools_plugin.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/crypto.hpp"
#include "standins/state_folder.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <condition_variable>
#include <stdexcept>

namespace standins {
namespace {

using quillora::QuillToolsAsyncData;
using quillora::QuillToolsEventData;
using Secrets = quillora::SharedStorageSecrets;

constexpr std::string_view STORAGE_FILE = "shared_storage.json";
constexpr std::string_view SECRETS_FILE = "shared_storage_secrets.json";
constexpr std::pair<std::string Secrets::*, std::size_t> SECRET_LENGTHS[] = {
    {&Secrets::pass_phrase, 50}, {&Secrets::salt, 50}, {&Secrets::init_vector, engine::crypto::AES_BLOCK_SIZE}};

} // namespace

void ToolsPlugin::ProvideSecrets(Secrets& secrets) {
    Secrets kept;
    engine::FromJson(LoadState(SECRETS_FILE), kept);
    bool drawn = false;
    for (const auto& [secret, length] : SECRET_LENGTHS) {
        if (!(secrets.*secret).empty()) {
            continue;
        }
        // On a first run the kept text is empty, so its length differs and a new one is drawn.
        if ((kept.*secret).size() != length) {
            // Base64 makes four characters of three bytes, so there is enough to cut from: 50
            // bytes give 68 characters, cut to 50.
            kept.*secret = engine::crypto::ToBase64(engine::crypto::RandomBytes(length)).substr(0, length);
            drawn = true;
        }
        secrets.*secret = kept.*secret;
    }
    // Secrets that came filled in were skipped above, so the file holds only drawn ones.
    if (drawn) {
        SaveState(SECRETS_FILE, engine::ToJson(kept));
    }
}

ToolsPlugin::Storage& ToolsPlugin::Shared() {
    if (!_storage) {
        // The empty record is put in place first and then filled, so later calls find it set and
        // do not read the file again.
        engine::FromJson(LoadState(STORAGE_FILE), _storage.emplace());
    }
    return *_storage;
}

void ToolsPlugin::Persist() {
    // The record becomes JSON on the calling thread; the queued job owns that copy, so later
    // changes cannot mix with the write.
    _thread.Run([state = engine::ToJson(Shared())] { SaveState(STORAGE_FILE, state); });
}

void ToolsPlugin::Send(std::string_view key, Text value) {
    const std::scoped_lock lock(_listenerMutex);
    if (!stalls && _listener.listener) {
        const std::string data = engine::ToJson(QuillToolsEventData{std::string(key), value}).Dump();
        // The job takes a copy of the listener, so replacing the listener does not redirect events
        // that are already queued. Without a listener, an event is dropped, not kept for later.
        _thread.Run([listener = _listener, data] { listener.sendToEngine(data); });
    }
}

quillora::AndroidObject ToolsPlugin::currentActivity() const {
    return hasActivity ? quillora::AndroidObject{"com.quillora.pombles.GameActivity"} : quillora::AndroidObject{};
}

quillora::AndroidObject ToolsPlugin::getApplicationContext(const quillora::AndroidObject& activity) const {
    if (!activity) {
        throw std::runtime_error("No activity to read the application context from");
    }
    return {"com.quillora.pombles.GameApplication"};
}

void ToolsPlugin::setEventDispatcherListener(quillora::IEngineListener listener) {
    const std::scoped_lock lock(_listenerMutex);
    _listener = std::move(listener);
}

void ToolsPlugin::initAnrWatchdog(int milliseconds) {
    // The first call comes here too, since no process sees 0 as its own id; there is no handle to
    // release then.
    if (_watchdogProcess != getpid()) {
        // The parent's thread is not ours to stop.
        (void)_watchdog.release();
        _watchdogProcess = getpid();
    }
    // Destroying a `jthread` requests its stop and joins it, so the old watch has ended before the
    // new one starts.
    _watchdog = nullptr;
    _watchdog = std::make_unique<std::jthread>(
        [this, limit = std::chrono::milliseconds(milliseconds)](const std::stop_token& stop) { Watch(stop, limit); });
}

void ToolsPlugin::Watch(const std::stop_token& stop, std::chrono::milliseconds limit) {
    using Clock = engine::Application::Clock;
    // A tenth of the limit between looks makes a report at most 10 % late.
    const auto interval = std::max(limit / 10, std::chrono::milliseconds(1));
    // Start of the frame reported last. A frame that hangs through many looks keeps the same start
    // and so gives one report.
    std::optional<Clock::time_point> reported;
    // Guards no data; the condition variable merely needs a lock to wait with.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // A timeout returns false and leads to another look. A stop request wakes the wait at once, so
    // joining does not take a whole interval.
    while (!wake.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
        const std::optional<Clock::time_point> started = engine::Application::FrameStartedAt();
        if (started && started != reported && Clock::now() - *started >= limit) {
            reported = started;
            Send(QuillToolsEventData::EVENT_ON_RECEIVED_ANR,
                 fmt::format("The main thread has not finished a frame for {} ms.", limit.count()));
        }
    }
}

// The answer is JSON text inside the event's JSON, so the receiver has to parse twice.
void ToolsPlugin::Answer(std::string_view operation, Text key, Text value) {
    const QuillToolsAsyncData answer{std::string(operation), key, value};
    Send(QuillToolsEventData::EVENT_ON_RECEIVED_VALUE_ASYNC, engine::ToJson(answer).Dump());
}

void ToolsPlugin::setValue(Text key, Text value) {
    Shared().values[key] = value;
    Persist();
}

std::string ToolsPlugin::getValue(Text key, Text /*fallback*/) {
    return Shared().values.contains(key) ? Shared().values.at(key) : std::string();
}

void ToolsPlugin::removeValue(Text key) {
    Shared().values.erase(key);
    Persist();
}

void ToolsPlugin::getValueAsync(Text key, Text fallback) {
    Answer(QuillToolsAsyncData::EVENT_GET, key, Shared().values.contains(key) ? Shared().values.at(key) : fallback);
}

void ToolsPlugin::setValueAsync(Text key, Text value) {
    // Queues the write before the answer below is queued, which keeps the answer behind it.
    setValue(key, value);
    Answer(QuillToolsAsyncData::EVENT_SET, key, value);
}

std::string ToolsPlugin::getSharedPrefsValue() {
    return engine::ToJson(Shared().values).Dump();
}

bool ToolsPlugin::containsDataInPackage(Text data) {
    return std::ranges::count(packageEntries, data) > 0;
}

void ToolsPlugin::requestDeviceId() {
    if (Shared().device_id.empty()) {
        Shared().device_id = engine::crypto::RandomUuid();
        Persist();
    }
    Send(QuillToolsEventData::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, Shared().device_id);
}

void ToolsPlugin::requestInstallReferer() {
    Send(QuillToolsEventData::EVENT_ON_RECEIVED_INSTALL_REFERER, installReferrer);
}

void ToolsPlugin::trackSubscriptionClick(Text ad_bundle_id, Text /*referrer*/) {
    trackedSubscriptionClicks.push_back(ad_bundle_id);
}

int ToolsPlugin::getCurrentlyUsedMemory() {
    return engine::Device::UsedMemoryMegabytes();
}

int ToolsPlugin::getTotalAvailableMemory() {
    return engine::Device::MemoryMegabytes();
}

void ToolsPlugin::saveInstallTrackerData(Text json) {
    // Text that does not parse as a tracker is dropped, and nothing is written.
    if (const auto tracker = engine::ParseRecord<Tracker>(json)) {
        Shared().install_trackers.push_back(*tracker);
        Persist();
    }
}

std::string ToolsPlugin::getInstallTrackerByTarget(Text target) {
    // Filters a copy; the stored trackers stay.
    std::vector<Tracker> found = Shared().install_trackers;
    std::erase_if(found, [&](const Tracker& tracker) { return tracker.target != target; });
    return engine::ToJson(found).Dump();
}

void ToolsPlugin::removeInstallTrackerByTarget(Text target) {
    RemoveTrackersIf([&](const Tracker& tracker) { return tracker.target == target; });
}

void ToolsPlugin::removeInstallTrackerBySource(Text source) {
    RemoveTrackersIf([&](const Tracker& tracker) { return tracker.source == source; });
}

void ToolsPlugin::removeInstallTrackerOlderThan(std::int64_t time) {
    // The comparison is strict: for a `time` of 100, a tracker stamped 99 goes and one stamped 100
    // stays.
    RemoveTrackersIf([time](const Tracker& tracker) { return tracker.timestamp < time; });
}

void ToolsPlugin::RemoveTrackersIf(const std::function<bool(const Tracker&)>& condition) {
    if (std::erase_if(Shared().install_trackers, condition) > 0) {
        Persist();
    }
}

} // namespace standins
