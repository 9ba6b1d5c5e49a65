#pragma once

#include <string_view>

namespace quillora {

/// This app's numbers in the maker's catalogue, fixed at build time.
struct GeneratorConstants {
    static constexpr std::string_view PRODUCTION_APP_ID = "1644";
    static constexpr std::string_view APP_ID = "995";
    /// The name of the storage that the maker's apps share.
    static constexpr std::string_view SHARED_DATA_NAME = "quillora_shared_data";
};

/// The same numbers under the name by which generated code of the maker's other packages knows them.
using GeneratorConstantsProxy = GeneratorConstants;

} // namespace quillora
