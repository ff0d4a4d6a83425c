/*
 * Fetches a JSON document from the advertising server and copies its strings over the static
 * settings. The request ends in onConfigLoaded(), which gives up at the first thing that does not
 * fit. After that each setting stands alone: one that is missing, or is no string, keeps its
 * value.
 */
#include "menus/ads/AdsConfig.h"

#include <rapidjson/document.h>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

using namespace engine;

constexpr const char* kPath = "/ip-storage/ads/pelmora_android/adsconfig.json";
constexpr size_t kLargestDocument = size_t{64} * 1024;
constexpr size_t kLongestLogged = 256;

/// One short line of printable ASCII.
std::string forTheLog(std::string_view text) {
    std::string line;
    // The text is cut before it is escaped, so 256 bytes give at most 1024 characters and the
    // dots. A line feed becomes \x0a and cannot break the log line.
    for (const unsigned char byte : text.substr(0, kLongestLogged)) {
        line += byte >= ' ' && byte <= '~' ? std::string(1, static_cast<char>(byte)) : fmt::format("\\x{:02x}", byte);
    }
    return text.size() > kLongestLogged ? line + "..." : line;
}

const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    // RapidJSON's FindMember() requires an object, so other values are turned away first.
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

void take(const rapidjson::Value& ad, const char* name, std::string& setting,
          bool (*isSound)(std::string_view) = nullptr) {
    const rapidjson::Value* value = memberOf(ad, name);
    if (!value || !value->IsString()) return;
    const std::string_view text(value->GetString(), value->GetStringLength());
    // An address that fails its check leaves the earlier one in place.
    if (!isSound || isSound(text)) setting = text;
}

}  // namespace

void AdsConfig::downloadConfigFile() {
    const std::string& server = buildSettings().adServer;
    if (!server.empty()) http().get({.url = server + kPath, .sizeLimit = kLargestDocument}, onConfigLoaded);
}

void AdsConfig::onConfigLoaded(const HttpResponse& response) {
    logLine("ChooseGameView::onConfigLoaded() dataString = {}", forTheLog(response.body));
    if (!response.succeeded) return;
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(response.body.c_str()).HasParseError()) return;
    const rapidjson::Value* ads = memberOf(document, "ads");
    if (!ads || !ads->IsArray() || ads->Empty()) return;

    // Only the first element counts; the check for an empty array above makes it certain to exist.
    const rapidjson::Value& ad = *ads->Begin();
    take(ad, "p0_START", s_p0_START);
    take(ad, "p0_FRE", s_p0_FRE);
    take(ad, "p0_URL", s_p0_URL, isWebAddress);
    take(ad, "p0_MaxShowNumber", s_p0_MaxShowNumber);
    take(ad, "p1_START", s_p1_START);
    take(ad, "p1_FRE", s_p1_FRE);
    take(ad, "p1_URL", s_p1_URL, isWebAddress);
    take(ad, "p1_MaxShowNumber", s_p1_MaxShowNumber);
}

}  // namespace pelmora
