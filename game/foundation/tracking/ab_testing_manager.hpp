#pragma once

#include "engine/storage/record.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumbrook {

ENGINE_ENUM(AbTest, None, Balance);

/// The game's view of the maker's A/B assignment. It is read afresh for every question.
class AbTestingManager {
public:
    static constexpr int TEST_VARIANT_DISABLE_SOFT_MAP_TUTORIAL = 3;

    /// What the QA console has said of one test.
    class TestOverrideData {
    public:
        bool IsOverriden() const { return _isOverriden; }
        bool IsEnabled() const { return _isEnabled; }
        int Variant() const { return _variant; }
        void Toggle(bool isEnabled, int variant) {
            _isOverriden = true;
            _isEnabled = isEnabled;
            _variant = variant;
        }

    private:
        bool _isOverriden = false;
        bool _isEnabled = false;
        int _variant = 0;
    };

    /// A debug override wins over the assignment. Without either the variant is -1.
    static bool IsTestActive(AbTest test, int& variant);
    /// The assigned test and variant, or `None` and -1; overrides play no part.
    static bool TryGetActiveTest(AbTest& test, int& variant);
    /// Lasts for this run.
    static void SetDebugTestOverride(AbTest test, bool isEnabled, int variant);
    static bool IsSoftMapTutorialDisabled();

    /// The first of `variants` that serves the balance test's variant, else `fallback`.
    template <class T>
    static const T& GetBalanceTestDataVariant(const T& fallback, const std::vector<T>& variants) {
        int variant = -1;
        if (!IsTestActive(AbTest::Balance, variant)) {
            return fallback;
        }
        for (const T& data : variants) {
            if (data.VariantId() == variant) {
                return data;
            }
        }
        LogMissingVariant(T::TYPE_NAME, variant);
        return fallback;
    }

private:
    static void LogMissingVariant(std::string_view typeName, int variant);

    /// One for each test, by its number; they last for the run.
    static std::array<TestOverrideData, 2> debugTestOverrides;
};

/// Balance data with its test variants. In the file, the members of `T` are followed by "variants": a list of objects
/// that each hold a "variantId" and only the members that differ.
template <class T>
struct BalanceVariants {
    T standard;
    std::vector<T> variants;

    static BalanceVariants Load(std::string_view contentPath) {
        return engine::LoadContent<BalanceVariants>(contentPath);
    }

    const T& Active() const { return AbTestingManager::GetBalanceTestDataVariant(standard, variants); }

    bool FromJson(const engine::Json& json) {
        bool fits = engine::FromJson(json, standard);
        for (const engine::Json& changes : json["variants"].Items()) {
            T& variant = variants.emplace_back(standard);
            fits = engine::FromJson(changes, variant) && fits;
            variant.variantId = changes["variantId"].AsInt(-1);
        }
        return fits;
    }
};

} // namespace lumbrook
