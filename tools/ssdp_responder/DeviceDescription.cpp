/*
 * Builds the XML description of a device by joining strings, with no XML library. Texts pass
 * through element, which escapes them, while the port is digits and goes in as it is. The form
 * decides which element carries that port.
 */
#include "DeviceDescription.h"

namespace ssdp_responder
{
namespace
{

std::string element(const std::string& name, const std::string& text)
{
    std::string escaped;
    // Ampersand and less-than are the characters that would break element text. Names are not
    // escaped, so they must be valid tag names.
    for (const auto c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return "<" + name + ">" + escaped + "</" + name + ">";
}

std::string iconList(const std::vector<upnp::IconDescription>& icons)
{
    std::string list;
    for (const auto& icon : icons)
        list += "<icon>" + element("mimetype", icon.mimetype) + element("width", std::to_string(icon.width)) +
                element("height", std::to_string(icon.height)) + element("url", icon.url) + "</icon>";
    // Without icons the list element is left out altogether, rather than written empty.
    return icons.empty() ? list : "<iconList>" + list + "</iconList>";
}

std::string apiElement(Form form, const std::string& port)
{
    if (form == Form::protocolPort)
        return "<X_port xmlns='urn:kavri:kavriio:1'>" + port + "</X_port>";
    if (form == Form::features)
        return "<X_Features xmlns='urn:kavri:features:1'>KavriIO-" + port + "</X_Features>";
    // Differs from the first form only in the namespace's final number, so a reader has to compare
    // namespaces to tell them apart.
    return "<X_port xmlns='urn:kavri:kavriio:2'>" + port + "</X_port>";
}

} // namespace

std::string describe(const DeviceDescription& device)
{
    return "<?xml version='1.0' encoding='utf-8'?>\n<root xmlns='urn:schemas-upnp-org:device-1-0'><device>" +
           element("friendlyName", device.friendlyName) + element("manufacturer", device.manufacturer) +
           element("modelName", device.modelName) + iconList(device.icons) +
           apiElement(device.form, std::to_string(device.port)) + "</device></root>\n";
}

} // namespace ssdp_responder
