#include "Namespaces.h"

#include "core/SettingKeys.h"

namespace upnp
{

Namespaces Namespaces::fromSettings()
{
    return {settings::protocolNamespace.get().toStdString(), settings::endpointNamespace.get().toStdString(),
            settings::featuresNamespace.get().toStdString()};
}

} // namespace upnp
