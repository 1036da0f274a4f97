#include "ads/AdsTypes.h"

#include "ads/GAEvent.h"
#include "ads/SDKCallBack.h"
#include "platform/scene/TypeRegistry.h"

void RegisterAdsTypes(qv::TypeRegistry& types) {
  types.Register<GAEvent>("GAEvent");
  types.Register<SDKCallBack>("SDKCallBack");
}
