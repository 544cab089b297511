/*
 * Turns the ad settings into JSON text and back, checking each known field's type and range.
 * FromJson starts from the defaults and lets the read helpers overwrite the fields that are
 * present, and the first bad field rejects the whole text.
 */
#include "services/ads/AdsRemoteSettings.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace {

// Returns false so that a reader can report and leave in one statement; a null error drops the
// message.
bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool read_bool(const nlohmann::json& object, const char* name, bool& field, std::string* error) {
  auto it = object.find(name);
  // A missing field is a success that keeps the default, but one present as null fails the type
  // check.
  if (it == object.end()) return true;
  if (!it->is_boolean()) return fail(error, std::string(name) + " is not a boolean");
  field = it->get<bool>();
  return true;
}

bool read_int(const nlohmann::json& object, const char* name, int& field, std::string* error, int smallest) {
  auto it = object.find(name);
  if (it == object.end()) return true;
  // A number written as 10.0 is parsed as floating point and rejected too.
  if (!it->is_number_integer()) return fail(error, std::string(name) + " is not an integer");
  const auto wide = it->get<long long>();
  // Tested on the unsigned value because the conversion to long long can wrap:
  // 18446744073709551615 would become -1 and pass the range test below.
  if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
    return fail(error, std::string(name) + " is out of range");
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return fail(error, std::string(name) + " is out of range");
  if (wide < smallest) return fail(error, std::string(name) + " is below " + std::to_string(smallest));
  field = static_cast<int>(wide);
  return true;
}

}  // namespace

std::string AdsRemoteSettings::ToJson() const {
  // The ordered type keeps insertion order; the plain one would sort the keys.
  nlohmann::ordered_json json;
  json["ShowInternetPopup"] = ShowInternetPopup;
  json["ShowMediationOn2GB"] = ShowMediationOn2GB;
  json["NextInterstitialDelay"] = NextInterstitialDelay;
  return json.dump();
}

std::optional<AdsRemoteSettings> AdsRemoteSettings::FromJson(std::string_view text, std::string* error) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    fail(error, "not valid JSON");
    return std::nullopt;
  }
  if (!json.is_object()) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  AdsRemoteSettings record;
  if (!read_bool(json, "ShowInternetPopup", record.ShowInternetPopup, error) ||
      !read_bool(json, "ShowMediationOn2GB", record.ShowMediationOn2GB, error) ||
      !read_int(json, "NextInterstitialDelay", record.NextInterstitialDelay, error, 0))  // a negative gap would remove it
    return std::nullopt;
  return record;
}
