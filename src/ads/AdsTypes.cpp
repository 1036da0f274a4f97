/*
 * Tells the type registry the names of the ad and analytics components and which of their fields
 * it can reach.
 */
#include "ads/AdsTypes.h"

#include "ads/ADLoading.h"
#include "ads/GAEvent.h"
#include "ads/OPAdTest.h"
#include "ads/SDKCallBack.h"
#include "platform/scene/TypeRegistry.h"

void RegisterAdsTypes(qv::TypeRegistry& types) {
  types.Register<GAEvent>("GAEvent");
  types.Register<SDKCallBack>("SDKCallBack");
  // showTimeStr is not among the fields, since Show sets it on each new overlay.
  types.Register<ADLoading>("ADLoading")
      .Field("showStrLabel", &ADLoading::showStrLabel)
      .Field("circleImage", &ADLoading::circleImage)
      .Field("angle", &ADLoading::angle)
      .Field("count", &ADLoading::count);
  types.Register<OPAdTest>("OPAdTest").Field("log", &OPAdTest::log).Field("scroll", &OPAdTest::scroll).Field("i", &OPAdTest::i);
}
