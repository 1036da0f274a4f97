#include <gtest/gtest.h>

#include "platform/scene/Handlers.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "render/RenderFixture.h"
#include "support/TestFiles.h"

namespace qv::test {
namespace {

class PlaceholderRenderTest : public RenderFixture {
 protected:
  PlaceholderRenderTest()
      : RenderFixture(false),
        handlers_(engine().log),
        loader_(scene(), engine().resources(), types_, handlers_, engine().log) {
    RegisterUiTypes(types_);
  }

  TypeRegistry types_;
  Handlers handlers_;
  SceneLoader loader_;
};

// A picture the scene file names but the resources lack is drawn as the flat
// placeholder over the whole rectangle of its image, beside an image that
// has no picture at all and draws its plain colour.
TEST_F(PlaceholderRenderTest, AMissingPictureIsDrawnAsTheMagentaPlaceholderOverItsRectangle) {
  std::filesystem::create_directories(root() / "Scenes");
  WriteBytes(root() / "Scenes" / "Pic.json", R"json({ "objects": [
    { "name": "Missing", "position": [-150, 0],
      "components": [ { "type": "RectTransform", "size": [200, 300] }, { "type": "Image", "sprite": "UI/Day/nothing" } ] },
    { "name": "Plain", "position": [150, 0],
      "components": [ { "type": "RectTransform", "size": [200, 300] }, { "type": "Image", "color": "#336699" } ] } ] })json");
  ASSERT_TRUE(loader_.LoadScene("Scenes/Pic"));

  Draw();
  EXPECT_RGB(At({-150, 0}), 255, 0, 255);
  EXPECT_RGB(At({-240, 140}), 255, 0, 255);  // near a corner: stretched over the whole rectangle
  EXPECT_RGB(At({-150, 160}), 0, 0, 0);      // and no further
  EXPECT_RGB(At({150, 0}), 0x33, 0x66, 0x99);
}

}  // namespace
}  // namespace qv::test
