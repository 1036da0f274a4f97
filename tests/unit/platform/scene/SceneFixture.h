/*
 * Supplies the component types, handlers and helpers that scene tests load, copy and inspect. The
 * constructor enters the test types into the registry under the names that scene data uses, and
 * connects two handlers that append to a list of calls. Probe reports when engine calls happen and
 * what its fields held then, while Kinds offers one place to check how each sort of value is read.
 * A test derives from the fixture, may register further types or handlers, and then works on the
 * shared scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Image.h"
#include "support/SceneFileFixture.h"

namespace qv::test {

// Records its engine calls in one journal shared by all probes, with what its
// fields held at the time: the loader must finish every field first.
class Probe : public Component {
 public:
  // Static, so it carries over from one test to the next; the SceneFixture constructor empties it.
  inline static std::vector<std::string> journal;

  std::string tag;
  Ref<GameObject> peer;
  Ref<Probe> peerProbe;

 protected:
  void OnCreate() override {
    // A dash stands for an empty reference. The tag of the other probe is read through the
    // reference, so the entry also shows whether that probe was already filled when this one was
    // created.
    journal.push_back("create " + tag + " peer=" + (peer ? peer->name() : "-") +
                      " peerTag=" + (peerProbe ? peerProbe->tag : "-"));
  }
  void OnEnable() override { journal.push_back("enable " + tag); }
  void OnDestroy() override { journal.push_back("destroy " + tag); }
};

// Calm is 0 and Angry is 5, so a number cannot be confused with a position in the list of names.
enum class Mood { Calm, Angry = 5 };

struct Entry {
  int m_Type = 0;
  std::string m_Name;
  Ref<GameObject> m_Target;
};

// A field of every codec kind.
class Kinds : public Component {
 public:
  // The starting values are unlikely ones such as -1 and (9, 9), so a field that was set to zero
  // can be told from a field that was never written.
  int count = -1;
  float ratio = -1;
  double precise = -1;
  bool flag = false;
  std::string label = "default";
  Vec2 offset{9, 9};
  Color hex;
  Color named;
  Color channels;
  SpritePtr sprite;
  Mood mood = Mood::Calm;
  Mood moodByNumber = Mood::Calm;
  Ref<GameObject> target;
  Ref<Probe> probe;
  Ref<GameObject> self;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<Entry> entries;
  std::map<std::string, int> byName;
  std::map<int, std::string> byNumber;
  Binding click;
  std::vector<Binding> clicks;
  // Registered like the others, so 42 remains only as long as nothing writes the field.
  int untouched = 42;
};

// A temporary resources folder with its own scene, handlers and loader, and a
// registry of the test types above alone: the widgets are not registered.
class SceneFixture : public SceneFileFixture {
 protected:
  SceneFixture() : SceneFileFixture(ResourceRoot::Temporary, SceneTypes::None) {
    Probe::journal.clear();
    // Field returns something that accepts the next Field, so a type is described in one chain.
    // The quoted name is the key and the member pointer is the place where the value goes.
    types_.Register<Probe>("Probe").Field("tag", &Probe::tag).Field("peer", &Probe::peer).Field("peerProbe", &Probe::peerProbe);
    types_.Register<Image>("Image").Field("sprite", &Image::sprite).Field("color", &Image::color);
    // Mood and Entry are entered ahead of Kinds, which has fields of both types.
    types_.RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    types_.RegisterRecord<Entry>("Entry")
        .Field("m_Type", &Entry::m_Type)
        .Field("m_Name", &Entry::m_Name)
        .Field("m_Target", &Entry::m_Target);
    types_.Register<Kinds>("Kinds")
        .Field("count", &Kinds::count)
        .Field("ratio", &Kinds::ratio)
        .Field("precise", &Kinds::precise)
        .Field("flag", &Kinds::flag)
        .Field("label", &Kinds::label)
        .Field("offset", &Kinds::offset)
        .Field("hex", &Kinds::hex)
        .Field("named", &Kinds::named)
        .Field("channels", &Kinds::channels)
        .Field("sprite", &Kinds::sprite)
        .Field("mood", &Kinds::mood)
        .Field("moodByNumber", &Kinds::moodByNumber)
        .Field("target", &Kinds::target)
        .Field("probe", &Kinds::probe)
        .Field("self", &Kinds::self)
        .Field("numbers", &Kinds::numbers)
        .Field("switches", &Kinds::switches)
        .Field("entries", &Kinds::entries)
        .Field("byName", &Kinds::byName)
        .Field("byNumber", &Kinds::byNumber)
        .Field("click", &Kinds::click)
        .Field("clicks", &Kinds::clicks)
        .Field("untouched", &Kinds::untouched);
    // The handlers hold a pointer to this fixture, so they must not be called after it is gone.
    handlers_.Register("Game.Start", [this](int level) { calls_.push_back("Start " + std::to_string(level)); });
    handlers_.Register("Ui.Open", [this](const std::string& panel) { calls_.push_back("Open " + panel); });
  }

  // Takes a path without extension, as the loader does: "UI/Star" becomes UI/Star.png in the
  // resource folder, with its parent folders created first. The picture measures 4 by 2, so
  // swapped width and height would show. A failed assertion ends only this helper, and the calling
  // test carries on.
  void WritePicture(const std::string& path) {
    const auto file = resourceFolder() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
  }

  // Gives null when no object has that path, so a test should check the result before using it.
  // Inactive objects are found too.
  GameObject* At(std::string_view path) const { return scene_->FindByPath(path); }

  std::vector<std::string> calls_;
};

}  // namespace qv::test
