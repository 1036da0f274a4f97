/*
 * Builds live objects from JSON scene and template files, and copies existing objects without
 * going through JSON. LoadScene and Instantiate each make one LoadRun on the stack; it walks the
 * JSON recursively, creating objects and setting fields as it goes, while references are put in a
 * queue. A failing step records an error and returns false or null up the call chain, so Finish
 * has to be called whatever the build returned: it either resolves and activates, or destroys the
 * new roots and logs the error. The stacks of frames, object names and field names must mirror the
 * reading position exactly, because error lines are put together from them.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/time/StartupTrace.h"

namespace qv {
namespace {

using nlohmann::json;

// CheckKeys rejects a key that is not in this list, so a new object setting must be added here as
// well as read in BuildObject.
constexpr std::array<std::string_view, 7> kObjectKeys = {"name", "active", "position", "scale",
                                                         "rotation", "components", "children"};
// An instance can override its root's own settings only; "components" and "children" are absent,
// so giving either next to "template" fails the load.
constexpr std::array<std::string_view, 6> kInstanceKeys = {"template", "name", "active", "position", "scale", "rotation"};

// The first key of a file's top-level object other than the one it may have.
std::optional<std::string> StrayKey(const json& document, std::string_view expected) {
  // The document must already be known to be an object. An empty object has no stray key, so
  // callers test for the expected key separately.
  for (const auto& [key, value] : document.items()) {
    if (key != expected) return key;
  }
  return std::nullopt;
}

// With "." the parts "Image", "m_Skins", "[2]" become "Image.m_Skins[2]". A slot name such as
// "children[1]" starts with a letter and so still gets its separator.
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    // List indices and map keys stick to the field they belong to: "m_Skins[2]".
    if (!out.empty() && part.front() != '[') out += separator;
    out += part;
  }
  return out;
}

}  // namespace

// One load: the objects it made, the references it still has to resolve, and
// where it is reading, for the error line.
class LoadRun final : public FieldContext {
 public:
  explicit LoadRun(SceneLoader& loader) : loader_(&loader) {}

  // The objects of a scene file, as new roots under the scene root.
  bool BuildScene(const SceneDocument& doc) {
    // The frame comes first because Fail reads the innermost frame. It is not popped, so it stays
    // at the bottom for the whole run.
    Enter(doc, {}, false);
    if (!doc.json.is_object()) return Fail("expected an object with \"objects\"");
    if (auto stray = StrayKey(doc.json, "objects")) return FailAt(*stray, "unknown field");
    const auto objects = doc.json.find("objects");
    if (objects == doc.json.end() || !objects->is_array()) return FailAt("objects", "expected a list of objects");
    for (size_t i = 0; i < objects->size(); ++i) {
      // Entries are known by their slot, such as "objects[3]", until their name has been read. The
      // first bad entry ends the build; roots made before it stay listed for Finish to destroy.
      if (!BuildEntry((*objects)[i], loader_->scene_->root(), true, "objects[" + std::to_string(i) + "]")) return false;
    }
    return true;
  }

  // One template instance as a new root under the parent.
  GameObject* BuildTemplate(std::string_view path, GameObject& parent) {
    std::string problem;
    const SceneDocument* doc = loader_->Template(path, problem);
    if (!doc) {
      // No frame has been entered yet, so the error is stored directly; Fail would need one to
      // name the location.
      error_ = problem;
      return nullptr;
    }
    return EnterTemplate(*doc, parent, true);
  }

  // Resolves every queued reference, then activates the new roots in order.
  // On failure every new root is taken down again, before any engine call.
  bool Finish() {
    // A failed build skips resolving, since its queue may point at objects that were never built.
    if (error_.empty()) ResolveRefs();
    if (!error_.empty()) {
      for (const LoadRoot& root : roots_) loader_->scene_->DestroyImmediate(*root.object);
      loader_->log_->Error(error_);
      return false;
    }
    // An engine call of one root may destroy a later one.
    for (const LoadRoot& root : roots_) {
      // Roots were held inactive while building, so this applies the flag the file asked for; a
      // root with "active": false stays inactive.
      if (GameObject* object = root.object.get()) object->SetActive(root.active);
    }
    return true;
  }

  // The new roots still standing.
  std::vector<GameObject*> Roots() const {
    std::vector<GameObject*> standing;
    for (const LoadRoot& root : roots_) {
      if (GameObject* object = root.object.get()) standing.push_back(object);
    }
    return standing;
  }

  void SetError(std::string error) {
    // The first error wins, so a later failure met on the way out cannot replace the one that
    // stopped the load.
    if (error_.empty()) error_ = std::move(error);
  }

  // FieldContext

  bool Fail(std::string_view what) override {
    // The location is composed at once, while the stacks still describe the failing place. The
    // result is false in every case, so readers can end with "return Fail(...)".
    SetError(Location() + ": " + std::string(what) + frames_.back().via);
    return false;
  }

  // Each push needs its pop, because the whole run shares this stack and Location prints
  // everything on it.
  void PushField(std::string_view name) override { fields_.emplace_back(name); }
  void PopField() override { fields_.pop_back(); }

  // A missing picture is written at once as its own error line and does not
  // stop the load: the shared placeholder stands in for it.
  SpritePtr LoadSprite(std::string_view path) override {
    Resources& resources = *loader_->resources_;
    std::string problem;
    if (SpritePtr sprite = resources.LoadSprite(path, &problem)) return sprite;
    // Goes straight to the log instead of through SetError; a stored error would make Finish take
    // the whole load down.
    loader_->log_->Error(Location() + ": picture \"" + std::string(path) + "\": " + problem +
                         "; a placeholder is drawn instead" + frames_.back().via);
    return resources.Placeholder();
  }

  // Names must match exactly, and integers are checked against the registered values too, so a
  // number without an enumerator is refused. The output is written only on a match.
  bool ReadEnum(std::type_index type, const json& value, int64_t& out) override {
    const EnumInfo* info = loader_->types_->FindEnum(type);
    if (!info) return Fail("the enum of this field is not registered");
    const auto& values = info->values;
    if (value.is_string()) {
      const auto name = value.get<std::string>();
      auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
      if (it != values.end()) {
        out = it->second;
        return true;
      }
      std::vector<std::string> names;
      for (const auto& v : values) names.push_back(v.first);
      return Fail("\"" + name + "\" is not one of " + Join(names, ", "));
    }
    if (value.is_number_integer()) {
      const auto number = value.get<int64_t>();
      auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.second == number; });
      if (it != values.end()) {
        out = number;
        return true;
      }
      return Fail(std::to_string(number) + " is not a value of this enum");
    }
    return Fail("expected an enum name or integer");
  }

  // Records share ReadFields with components but pass an empty skip list, so "type" and "enabled"
  // have no special meaning inside a record. Fields the file leaves out keep the value the record
  // came with.
  bool ReadRecord(std::type_index type, const json& value, void* record) override {
    const TypeInfo* info = loader_->types_->Find(type);
    if (!info || info->IsComponent()) return Fail("the record type of this field is not registered");
    if (!value.is_object()) return Fail("expected an object (" + info->name() + ")");
    return ReadFields(*info, value, record, {});
  }

  std::string TypeName(std::type_index type) const override {
    const TypeInfo* info = loader_->types_->Find(type);
    return info ? info->name() : std::string("component of the field's type");
  }

  // Checks the form of a reference now and queues the lookup, because the target may be built
  // later in the file. Null is accepted without calling the assigner, so the field keeps what it
  // had.
  bool DeferRef(const json& value, RefAssign assign) override {
    if (value.is_null()) return true;
    if (!value.is_string() || value.get_ref<const std::string&>().rfind('@', 0) != 0) {
      return Fail("expected a reference \"@path\"");
    }
    const std::string& text = value.get_ref<const std::string&>();
    const std::string_view path = std::string_view(text).substr(1);
    const Frame& frame = frames_.back();
    // Location and placement are saved as text here, since the frames and field names will have
    // changed by the time the reference is resolved.
    PendingRef ref{nullptr, {}, text, Location(), frame.via, std::move(assign)};
    // Relative to the object whose component is being read: "@./Label" gives the path "Label". For
    // "@." the path has one character, so the cut is limited to 1 and an empty path remains.
    if (path == "." || path.rfind("./", 0) == 0) {
      ref.base = current_;
      ref.path = path.substr(std::min<size_t>(2, path.size()));
    } else if (path.rfind('/', 0) == 0 || !frame.root) {
      // From the scene root: "@/Canvas/Board" becomes "Canvas/Board". In a scene file the leading
      // slash may be left out; "@/" has nothing after it and is refused.
      ref.base = &loader_->scene_->root();
      ref.path = path.rfind('/', 0) == 0 ? path.substr(1) : path;
      if (ref.path.empty()) return Fail("expected a reference \"@path\"");
    } else {
      // Inside a template a path starts at the template's root, by the name the file gives it.
      const size_t slash = path.find('/');
      // With a root named "Cell", "@Cell/Label" gives the root and "Label", and "@Cell" the root
      // with an empty path. Another first name leaves the base null, which ResolveRefs reports.
      // Keeping the pointer lets the reference survive a rename of the instance.
      if (path.substr(0, slash) == frame.rootName) {
        ref.base = frame.root;
        ref.path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      }
    }
    refs_.push_back(std::move(ref));
    return true;
  }

  bool ReadBinding(const json& value, Binding& out) override {
    // Null clears the binding, unlike a null reference, which leaves its field alone.
    if (value.is_null()) {
      out = {};
      return true;
    }
    if (!value.is_string()) return Fail("expected a call \"Class.Method(args)\"");
    std::string problem;
    out = loader_->handlers_->Bind(value.get<std::string>(), problem, Handlers::Caller::Widget);
    return out ? true : Fail(problem);
  }

 private:
  // One file being read. A template placed inside another file pushes its own frame, so names and
  // reference rules switch to that file until it is done.
  struct Frame {
    const SceneDocument* doc;
    std::string via;  // " (placed at file: object)" for a template instance
    bool isTemplate;
    GameObject* root = nullptr;  // a template's root once built; none in a scene file
    std::string rootName;
    std::vector<std::string> objects;  // the object path inside the file
  };

  struct PendingRef {
    GameObject* base;  // none when the path can never resolve
    std::string path;
    std::string text;
    std::string where;
    std::string via;
    RefAssign assign;
  };

  // The wanted active flag is kept apart from the object, which is inactive until Finish.
  struct LoadRoot {
    Ref<GameObject> object;
    bool active;
  };

  // Names the object being read in error lines while it lives.
  class ObjectScope {
   public:
    // Pushes the name now and pops it on destruction, so early returns keep the path right.
    // Copying is disabled because a second destructor would pop a name belonging to an outer
    // object.
    ObjectScope(Frame& frame, std::string name) : frame_(&frame) { frame.objects.push_back(std::move(name)); }
    ~ObjectScope() { frame_->objects.pop_back(); }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;
    // Replaces the last name on the frame, so it may be called only while this scope is the
    // innermost one there.
    void Rename(std::string name) { frame_->objects.back() = std::move(name); }

   private:
    Frame* frame_;
  };

  void Enter(const SceneDocument& doc, std::string via, bool isTemplate) {
    frames_.push_back({&doc, std::move(via), isTemplate, nullptr, {}, {}});
  }

  // File "Scenes/Main.json", objects "Canvas" and "Board", and fields "Image", "m_Skins", "[2]"
  // give "Scenes/Main.json: Canvas/Board: Image.m_Skins[2]". Empty stacks add nothing.
  std::string Location() const {
    const Frame& frame = frames_.back();
    std::string line = frame.doc->file;
    if (!frame.objects.empty()) line += ": " + Join(frame.objects, "/");
    if (!fields_.empty()) line += ": " + Join(fields_, ".");
    return line;
  }

  bool FailAt(std::string_view field, std::string_view what) {
    // Adds the field to the path for this one message; the scope takes it off again on return.
    FieldScope scope(*this, field);
    return Fail(what);
  }

  // Makes a misspelt key such as "postion" an error instead of a setting that is silently ignored.
  template <size_t N>
  bool CheckKeys(const json& entry, const std::array<std::string_view, N>& known) {
    for (const auto& [key, value] : entry.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) return FailAt(key, "unknown field");
    }
    return true;
  }

  // A missing key counts as success and leaves the output untouched, so callers first fill it with
  // the value that should hold by default.
  template <class T>
  bool ReadOptional(const json& entry, std::string_view key, T& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    FieldScope scope(*this, key);
    return ReadField(*this, *it, out);
  }

  // A plain object or a template instance.
  bool BuildEntry(const json& entry, GameObject& parent, bool loadRoot, std::string slot) {
    ObjectScope scope(frames_.back(), std::move(slot));
    if (!entry.is_object()) return Fail("expected an object");
    // The presence of the key decides, whatever its value, so "template": null is still read as an
    // instance and fails there.
    return (entry.contains("template") ? BuildInstance(entry, parent, loadRoot, scope)
                                       : BuildObject(entry, parent, loadRoot, scope)) != nullptr;
  }

  // The name is read before the other keys are checked, so that their errors can show it. No
  // object is created until the key check has passed.
  GameObject* BuildObject(const json& entry, GameObject& parent, bool loadRoot, ObjectScope& scope) {
    if (!entry.contains("name")) {
      FailAt("name", "missing");
      return nullptr;
    }
    std::string name;
    if (!ReadOptional(entry, "name", name)) return nullptr;
    scope.Rename(name);
    if (!CheckKeys(entry, kObjectKeys)) return nullptr;

    GameObject& object = loader_->scene_->CreateObject(name, &parent);
    // A new root stays inactive until the whole load has succeeded, and is
    // listed at once so that a failure from here on takes it down again.
    if (loadRoot) {
      object.SetActive(false);
      roots_.push_back({Ref<GameObject>(&object), true});
    }
    Frame& frame = frames_.back();
    // Only the first object built in a template's frame becomes its root; its children find the
    // root already set.
    if (frame.isTemplate && !frame.root) {
      frame.root = &object;
      frame.rootName = name;
    }

    // Starts from the new object's own values, so missing keys keep them. All four are read before
    // any is applied.
    bool active = true;
    Vec2 position = object.localPosition();
    Vec2 scale = object.localScale();
    float rotation = object.localRotation();
    if (!ReadOptional(entry, "active", active) || !ReadOptional(entry, "position", position) ||
        !ReadOptional(entry, "scale", scale) || !ReadOptional(entry, "rotation", rotation)) {
      return nullptr;
    }
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalRotation(rotation);
    if (loadRoot) {
      roots_.back().active = active;
    } else {
      object.SetActive(active);
    }

    // Components come before children, so current_ still names this object while its fields are
    // read.
    if (!BuildComponents(entry, object) || !BuildChildren(entry, object)) return nullptr;
    return &object;
  }

  bool BuildComponents(const json& entry, GameObject& object) {
    const auto list = entry.find("components");
    if (list == entry.end()) return true;
    if (!list->is_array()) return FailAt("components", "expected a list of components");
    for (size_t i = 0; i < list->size(); ++i) {
      const json& item = (*list)[i];
      const std::string slot = "components[" + std::to_string(i) + "]";
      if (!item.is_object()) return FailAt(slot, "expected an object with \"type\"");
      const auto type = item.find("type");
      if (type == item.end() || !type->is_string()) return FailAt(slot, "expected \"type\": a component type name");
      const TypeInfo* info = loader_->types_->FindComponent(type->get<std::string>());
      if (!info) return FailAt(slot, "unknown component type \"" + type->get<std::string>() + "\"");

      // The component is attached before its fields are read, so on failure it goes away together
      // with the object's root.
      Component& component = *object.AddComponent(info->Create());
      current_ = &object;
      bool enabled = true;
      {
        // Puts the type name in front of the field in error lines, as in "Image.m_Skins[2]".
        FieldScope typeScope(*this, info->name());
        if (!ReadOptional(item, "enabled", enabled)) return false;
        // FieldOwner converts to the registered type's address. The field readers cast the untyped
        // pointer straight back to that type, so passing the Component address could hit the wrong
        // memory.
        if (!ReadFields(*info, item, info->FieldOwner(component), {"type", "enabled"})) return false;
      }
      // Applied once all fields are set, so the component has its settings before its enabled
      // state changes.
      component.SetEnabled(enabled);
    }
    return true;
  }

  // Driven by the keys in the file: an unregistered key fails, while a registered field the file
  // omits keeps its default. nlohmann::json sorts object keys, so fields are set in key order, not
  // in the order written.
  bool ReadFields(const TypeInfo& info, const json& value, void* owner, std::initializer_list<std::string_view> skip) {
    for (const auto& [key, item] : value.items()) {
      if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
      FieldScope scope(*this, key);
      const FieldInfo* field = info.FindField(key);
      if (!field) return Fail("unknown field");
      if (!field->read(*this, item, owner)) return false;
    }
    return true;
  }

  bool BuildChildren(const json& entry, GameObject& object) {
    const auto list = entry.find("children");
    if (list == entry.end()) return true;
    if (!list->is_array()) return FailAt("children", "expected a list of objects");
    for (size_t i = 0; i < list->size(); ++i) {
      // Children are not load roots: their active flags are set at once, which is harmless to the
      // activation order because the new root above them is still inactive.
      if (!BuildEntry((*list)[i], object, false, "children[" + std::to_string(i) + "]")) return false;
    }
    return true;
  }

  // "template" plus overrides of the instance's root.
  GameObject* BuildInstance(const json& entry, GameObject& parent, bool loadRoot, ObjectScope& scope) {
    std::string name;
    if (!ReadOptional(entry, "name", name)) return nullptr;
    // An empty name counts as no override, and the template's own name stays.
    if (!name.empty()) scope.Rename(name);
    if (!CheckKeys(entry, kInstanceKeys)) return nullptr;
    std::string path;
    if (!ReadOptional(entry, "template", path)) return nullptr;
    std::string problem;
    const SceneDocument* doc = loader_->Template(path, problem);
    if (!doc) {
      FailAt("template", problem);
      return nullptr;
    }

    GameObject* root = EnterTemplate(*doc, parent, loadRoot);
    if (!root) return nullptr;
    if (!name.empty()) root->SetName(name);
    bool active = root->activeSelf();
    // The root itself is inactive for now, so activeSelf would give false; the template's real
    // flag is in the list. The last entry is this root, as objects nested in the template are not
    // listed.
    if (loadRoot) active = roots_.back().active;
    // Overrides start from what the template set, so an instance giving only "scale" keeps the
    // template's position and rotation.
    Vec2 position = root->localPosition();
    Vec2 scale = root->localScale();
    float rotation = root->localRotation();
    if (!ReadOptional(entry, "active", active) || !ReadOptional(entry, "position", position) ||
        !ReadOptional(entry, "scale", scale) || !ReadOptional(entry, "rotation", rotation)) {
      return nullptr;
    }
    root->SetLocalPosition(position);
    root->SetLocalScale(scale);
    root->SetLocalRotation(rotation);
    if (loadRoot) {
      roots_.back().active = active;
    } else {
      root->SetActive(active);
    }
    return root;
  }

  // Builds a template's object under the parent, reading in the template's own file.
  GameObject* EnterTemplate(const SceneDocument& doc, GameObject& parent, bool loadRoot) {
    // Catches loops: if A places B and B places A, the second entry into A finds it still on the
    // stack. Placing a template twice side by side is fine, since it is popped in between.
    // Comparing addresses works because the cache holds one document per path.
    if (std::find(expanding_.begin(), expanding_.end(), &doc) != expanding_.end()) {
      FailAt("template", doc.file + " contains itself");
      return nullptr;
    }
    std::string via;
    // Must be composed before Enter, while the current frame is still the placing file. The outer
    // placement is appended, so nested templates show the whole chain.
    if (!frames_.empty()) via = " (placed at " + Location() + frames_.back().via + ")";
    expanding_.push_back(&doc);
    Enter(doc, std::move(via), true);
    GameObject* root = nullptr;
    if (!doc.json.is_object()) {
      Fail("expected an object with \"object\"");
    } else if (auto stray = StrayKey(doc.json, "object")) {
      FailAt(*stray, "unknown field");
    } else if (!doc.json.contains("object")) {
      FailAt("object", "missing");
    } else {
      ObjectScope scope(frames_.back(), "object");
      // Indexing a const json with a missing key is undefined, so the contains test above has to
      // come first.
      const json& object = doc.json["object"];
      if (!object.is_object()) {
        Fail("expected an object");
      } else if (object.contains("template")) {
        Fail("a template's object cannot itself be a template instance");
      } else {
        root = BuildObject(object, parent, loadRoot, scope);
      }
    }
    // Reached on success and failure alike, so both stacks stay balanced. The object scope has
    // ended by now; it must not outlive the frame it points into.
    frames_.pop_back();
    expanding_.pop_back();
    return root;
  }

  // Uses the saved location text rather than Fail, whose stacks no longer match the reference. The
  // assigner returns an empty string on success or a description of the problem, and the first
  // failure ends the pass.
  void ResolveRefs() {
    for (PendingRef& ref : refs_) {
      GameObject* target = ref.base ? ref.base->FindChild(ref.path) : nullptr;
      if (!target) {
        SetError(ref.where + ": no object at \"" + ref.text + "\"" + ref.via);
        return;
      }
      if (std::string problem = ref.assign(*target); !problem.empty()) {
        SetError(ref.where + ": " + problem + ref.via);
        return;
      }
    }
  }

  SceneLoader* loader_;
  std::deque<Frame> frames_;  // a deque: object scopes keep pointers to outer frames
  std::vector<std::string> fields_;
  std::vector<const SceneDocument*> expanding_;
  GameObject* current_ = nullptr;
  std::vector<PendingRef> refs_;
  std::vector<LoadRoot> roots_;
  std::string error_;
};

SceneLoader::SceneLoader(Scene& scene, Resources& resources, const TypeRegistry& types, const Handlers& handlers,
                         Log& log)
    : scene_(&scene), resources_(&resources), types_(&types), handlers_(&handlers), log_(&log) {}

std::optional<SceneDocument> SceneLoader::Parse(std::string_view path, std::string& error) const {
  const auto file = resources_->Locate(path, {".json", ".txt", ""});
  // Errors show the located file relative to the resource root, with its extension: "Scenes/Main"
  // becomes "Scenes/Main.json". If nothing is found, the path is shown as given.
  const std::string name = file ? file->lexically_relative(resources_->root()).generic_string() : std::string(path);
  const std::optional<std::string> text = resources_->LoadText(path);
  if (!text) {
    error = name + ": no such file";
    return std::nullopt;
  }
  try {
    return SceneDocument{name, json::parse(*text)};
  } catch (const json::parse_error& e) {
    error = name + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what();
    return std::nullopt;
  } catch (const json::exception& e) {  // a number past any double's range ("1e5555")
    error = name + ": malformed JSON: " + e.what();
    return std::nullopt;
  }
}

// Returned pointers stay good while more templates are added, because an unordered_map does not
// move its elements when it grows; frames and the loop check rely on that. A failed parse is not
// stored, so the next request tries the file again.
const SceneDocument* SceneLoader::Template(std::string_view path, std::string& error) {
  if (auto it = templates_.find(std::string(path)); it != templates_.end()) return &it->second;
  std::optional<SceneDocument> doc = Parse(path, error);
  if (!doc) return nullptr;
  return &templates_.emplace(std::string(path), std::move(*doc)).first->second;
}

bool SceneLoader::LoadScene(std::string_view path) {
  std::string error;
  std::optional<SceneDocument> doc = Parse(path, error);
  if (!doc) {
    log_->Error(error);
    return false;
  }
  scene_->SetLoading(true);
  LoadRun run(*this);
  // The result can be ignored because a failure is kept in the run and Finish acts on it. The
  // document is declared before the run, so it outlives the frames pointing to it.
  run.BuildScene(*doc);
  const bool loaded = run.Finish();
  StartupMark("scene-built");
  // The loading flag covers building and activation and is cleared on failure too, before the
  // loaded call goes out.
  scene_->SetLoading(false);
  if (loaded) scene_->AnnounceLoaded(run.Roots());
  return loaded;
}

GameObject* SceneLoader::Instantiate(std::string_view templatePath, GameObject* parent) {
  LoadRun run(*this);
  GameObject* root = run.BuildTemplate(templatePath, parent ? *parent : scene_->root());
  // Finish runs even when the build gave null, since it logs the error and removes a partly built
  // root.
  return run.Finish() ? root : nullptr;
}

GameObject* SceneLoader::Copy(const GameObject& original, GameObject& parent) {
  if (scene_->IsRoot(original) || original.IsDestroyed()) return nullptr;
  // Built under an inactive root so that no engine call runs before every
  // component of the copy is in place.
  GameObject& copy = scene_->CreateObject(original.name(), &parent);
  copy.SetActive(false);
  CopyInto(original, copy);
  // CopyInto took over the local position, which means another place under a different parent. An
  // original at local (10, 0) under a parent at (100, 0) is at (110, 0), and the copy is moved
  // there. Scale and rotation stay as local values.
  copy.SetWorldPosition(original.worldPosition());
  copy.SetActive(original.activeSelf());
  return &copy;
}

// Fills an object that already exists and calls itself for each child, so the whole subtree keeps
// its local layout.
void SceneLoader::CopyInto(const GameObject& original, GameObject& copy) {
  copy.SetLocalPosition(original.localPosition());
  copy.SetLocalScale(original.localScale());
  copy.SetLocalRotation(original.localRotation());
  for (const auto& component : original.components()) {
    if (component->IsDestroyed()) continue;
    const Component& source = *component;
    // Looks up the component's actual class, not its Component base, so the registered copy
    // function builds the full type.
    const TypeInfo* type = types_->Find(typeid(source));
    std::unique_ptr<Component> twin = type ? type->Copy(source) : nullptr;
    if (!twin) {
      log_->Error("SceneLoader.Copy: " + original.Path() + ": a " + (type ? type->name() : std::string("unregistered")) +
                  " component cannot be copied");
      // Leaves out this one component and goes on; the caller still gets a copy.
      continue;
    }
    copy.AddComponent(std::move(twin));
  }
  for (const auto& child : original.children()) {
    if (child->IsDestroyed()) continue;
    GameObject& childCopy = scene_->CreateObject(child->name(), &copy);
    // Safe to set before the child's components exist, because the top of the copy is still
    // inactive.
    childCopy.SetActive(child->activeSelf());
    CopyInto(*child, childCopy);
  }
}

}  // namespace qv
