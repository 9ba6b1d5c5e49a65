#include "maker/base/browser/quill_in_app_browser_android.hpp"

namespace quillora {

QuillInAppBrowserAndroid::QuillInAppBrowserAndroid(IBrowserPlugin& plugin, IQuillInAppBrowserListener& listener)
    : _plugin(plugin), _proxy(&listener) {
    _plugin.setDelegate(_proxy);
    _plugin.setActivity();
}

void QuillInAppBrowserAndroid::OpenLocalFile(Text file_name, DisplayOptions options) {
    _plugin.openURL(std::string(IBrowserPlugin::ASSET_PREFIX) + file_name, options);
}

} // namespace quillora
