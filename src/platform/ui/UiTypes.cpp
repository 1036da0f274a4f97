/*
 * Ties the names used in scene files to the members of the widget classes. The enums are
 * registered first, then the components. Each Register call names a type, and the Field calls
 * chained to it pair a name with a pointer to member. This code keeps no state of its own;
 * everything goes into the registry passed in.
 */
#include "platform/ui/UiTypes.h"

#include "platform/render/ParticleBurst.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace qv {

void RegisterUiTypes(TypeRegistry& registry) {
  // These are the names for Image's fill field, registered below.
  registry.RegisterEnum<Image::Fill>({{"Simple", Image::Fill::Simple}, {"Radial360", Image::Fill::Radial360}});
  // Each string is spelled as its enumerator. A new alignment needs a pair here as well as in
  // Text.
  registry.RegisterEnum<Text::Align>({{"TopLeft", Text::Align::TopLeft},
                                      {"Top", Text::Align::Top},
                                      {"TopRight", Text::Align::TopRight},
                                      {"Left", Text::Align::Left},
                                      {"Center", Text::Align::Center},
                                      {"Right", Text::Align::Right},
                                      {"BottomLeft", Text::Align::BottomLeft},
                                      {"Bottom", Text::Align::Bottom},
                                      {"BottomRight", Text::Align::BottomRight}});
  registry.RegisterEnum<Text::Style>({{"Normal", Text::Style::Normal}, {"Bold", Text::Style::Bold}});

  registry.Register<RectTransform>("RectTransform").Field("size", &RectTransform::size).Field("pivot", &RectTransform::pivot);
  registry.Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
  // All ten fields of Text are listed, so a field added to the class needs a line here before a
  // scene file can name it.
  registry.Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment)
      .Field("style", &Text::style)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("letterSpacing", &Text::letterSpacing);
  // The file's name onClick is bound to the member clicks. The string is what scenes contain, so
  // the member may be renamed while the string has to stay.
  registry.Register<Button>("Button").Field("interactable", &Button::interactable).Field("onClick", &Button::clicks);
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("interactable", &CanvasGroup::interactable);
  registry.Register<ScrollRect>("ScrollRect").Field("content", &ScrollRect::content).Field("viewport", &ScrollRect::viewport);
  // The stored member value_ is bound under the plain name value, so filling it passes through no
  // setter that would hold it between minValue and maxValue.
  registry.Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect);
  // Minimum and maximum are separate fields, and nothing here compares them, so a scene has to
  // give them in the right order.
  registry.Register<ParticleBurst>("ParticleBurst")
      .Field("count", &ParticleBurst::count)
      .Field("lifetimeMin", &ParticleBurst::lifetimeMin)
      .Field("lifetimeMax", &ParticleBurst::lifetimeMax)
      .Field("speedMin", &ParticleBurst::speedMin)
      .Field("speedMax", &ParticleBurst::speedMax)
      .Field("direction", &ParticleBurst::direction)
      .Field("spread", &ParticleBurst::spread)
      .Field("gravity", &ParticleBurst::gravity)
      .Field("startColor", &ParticleBurst::startColor)
      .Field("endColor", &ParticleBurst::endColor)
      .Field("startSize", &ParticleBurst::startSize)
      .Field("endSize", &ParticleBurst::endSize)
      .Field("sprite", &ParticleBurst::sprite);
}

}  // namespace qv
