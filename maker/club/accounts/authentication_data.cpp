#include "maker/club/accounts/authentication_data.hpp"

#include <algorithm>

#include "maker/club/accounts/authentication.hpp"

namespace quillora::subscription {

const std::string& AuthenticationData::device_id() const {
    return Authentication::device_id;
}

bool AuthenticationData::IsSynchronized() {
    return std::ranges::all_of(Flags(), &AuthenticationDataBoolValue::IsSynchronized) &&
           pseudo_id_value.IsSynchronized() && display_email_value.IsSynchronized();
}

void AuthenticationData::Clear() {
    for (AuthenticationDataBoolValue* flag : Flags()) {
        flag->SetValue(false);
    }
    pseudo_id_value.SetValue("");
    display_email_value.SetValue("");
}

AuthenticationData& Account() {
    static AuthenticationData data;
    return data;
}

} // namespace quillora::subscription
