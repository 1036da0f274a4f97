#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the components of the ads and analytics for the scene files.
void RegisterAdsTypes(qv::TypeRegistry& types);
