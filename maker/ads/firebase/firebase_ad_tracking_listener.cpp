/*
 * Passes each reported ad to the analytics SDK through FirebaseWrapper, and registers the
 * self-test and package versions of that SDK. One listener object sits in two shared lists: one
 * brings the impressions with their optional revenue data, the other the count together with the
 * days since install. Currency codes are checked against a fixed list before they are sent.
 */
#include "maker/ads/firebase/firebase_ad_tracking_listener.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/analytics/firebase_wrapper.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/debug/package_versions.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

constexpr const char* BUILD_SYMBOL = "GEN_FIREBASE_ANALYTICS";
// The codes are in capitals and separated by exactly one space, because the lookup splits at
// single spaces and compares whole codes. Each literal but the last ends with a space; without it,
// the codes at the join would merge, as in "GHSGTQ", and neither would be found.
constexpr std::string_view ACCEPTED_CURRENCIES =
    "AED ANG ARS AUD AZN BAM BBD BDT BGN BHD BND BOB BRL BWP CAD CHF CLP CNY COP CZK DKK DOP DZD EGP EUR FJD GBP GHS "
    "GTQ HKD HNL HRK HUF IDR ILS INR ISK JMD JOD JPY KES KRW KWD KYD KZT LBP LKR LTL MAD MDL MKD MMK MRO MUR MVR MXN "
    "MYR NAD NGN NIO NOK NPR NZD OMR PEN PGK PHP PKR PLN PYG QAR RON RSD RUB SAR SCR SEK SGD SLL SRD THB TND TRY TTD "
    "TWD TZS UAH UGX USD UYU UZS VEF VND XAF XOF YER ZAR ZMW";

// No check of the configuration is overridden here, as the test looks only at the installed SDK,
// the build symbol and the state of the wrapper.
class FirebaseAnalyticsTest final : public IntegrationTest {
public:
    FirebaseAnalyticsTest() : IntegrationTest("Firebase Analytics") { needed_scripting_symbols = {BUILD_SYMBOL}; }

private:
    Result CheckIfPackagesWereAdded() override { return SucceededIf(IAnalyticsSdk::installed != nullptr); }
    Result CheckIfScriptingSymbolsWereAdded() override { return DefineSymbols({BUILD_SYMBOL}); }
    Result CheckIfPackagesInitialised() override { return SucceededIf(FirebaseWrapper::is_initialized()); }
};

class FirebaseAnalyticsPackageVersions final : public PackageVersionsOf<FirebaseAnalyticsPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora FirebaseAnalytics", "2.0.9", ReleaseDate{2024, 5, 17}},
        {"Firebase Analytics engine plugin", "12.0.0"}};
};

// The core package has its own version list, separate from the analytics one, so Init registers
// both.
class FirebaseCorePackageVersions final : public PackageVersionsOf<FirebaseCorePackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora Firebase", "2.0.8", ReleaseDate{2024, 5, 17}},
        {"Firebase engine plugin", "12.0.0"},
        {"com.google.firebase:firebase-analytics", "22.0.0"},
        {"com.google.firebase:firebase-common", "21.0.0"},
        {"com.google.android.gms:play-services-base", "18.4.0"}};
};

} // namespace

void FirebaseAdTrackingListener::Init() {
    // Static because the lists keep its address for the rest of the run. Each call of Init adds it
    // again, so a second call would make every ad count twice.
    static FirebaseAdTrackingListener listener;
    AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(&listener);
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(&listener);
    IntegrationTest::Register<FirebaseAnalyticsTest>("Quillora.FirebaseAnalyticsTest");
    PackageVersions::Register<FirebaseAnalyticsPackageVersions>();
    PackageVersions::Register<FirebaseCorePackageVersions>();
}

std::string FirebaseAdTrackingListener::GetFirebaseCurrency(std::string_view currency) {
    const std::string code = engine::ToUpper(currency);
    // Whole codes are compared, so a fragment such as "US" does not match. "eur" is raised to
    // "EUR", found and returned, while "xyz" and an empty text both end as "USD".
    return std::ranges::count(engine::Split(ACCEPTED_CURRENCIES, " "), code) > 0 ? code : DEFAULT_CURRENCY;
}

void FirebaseAdTrackingListener::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                                        const std::string& ad_impression_count,
                                                        const std::string& /*keyword*/,
                                                        const std::optional<ImpressionData>& data) {
    // The wrapper is told of every show, with or without revenue data.
    FirebaseWrapper::TrackAdImpressionEvent(ad_network, ad_type, ad_impression_count, data);
    // The "ad_impression" event carries a currency and a value, so it is sent only when the show
    // came with revenue data. The value goes out as a number, the other parameters as texts.
    if (data) {
        FirebaseWrapper::LogEvent({"ad_impression",
                                   {{"ad_platform", data->ad_platform},
                                    {"ad_source", data->ad_source},
                                    {"ad_unit_name", data->ad_unit_name},
                                    {"ad_format", data->ad_format},
                                    {"currency", GetFirebaseCurrency(data->currency)},
                                    {"value", data->value}}});
    }
}

// The network and the type are ignored, because both calls depend only on the day and the count.
void FirebaseAdTrackingListener::TrackAdDayImpressionEvents(int days_since_install, const std::string& /*ad_network*/,
                                                            const std::string& /*ad_type*/,
                                                            const std::string& ad_impression_count) {
    FirebaseWrapper::TrackAdImpressionDay(days_since_install);
    FirebaseWrapper::TrackAdFirst24hImpressions(days_since_install, ad_impression_count);
}

} // namespace quillora::ads
