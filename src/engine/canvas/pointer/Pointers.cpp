/*
 * Turns the frame's pointer changes into calls on handlers. Dispatch applies the changes in order,
 * keeping one Contact for each pointer that is down, then reports motion once for each contact,
 * and last handles hovering and the wheel. A press fixes its press and drag targets, and a contact
 * is a possible click until it begins a drag. Targets are kept as Ref and handlers are looked up
 * anew for each call, so objects may change state between calls.
 */
#include "engine/canvas/pointer/Pointers.h"

#include <ranges>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Survey.h"
#include "engine/canvas/UIGraphic.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"

namespace Engine::Pointers {
namespace {

constexpr float DragThreshold = 10;  ///< Canvas units.

/// A pointer that is down.
struct Contact {
    PointerEvent event;
    Vec2 reported;  ///< The position that its drag handlers last heard of.
    Ref<Object> pressed, dragged;
    bool isDragging = false;
};

struct State {
    std::vector<Contact> contacts;
    Ref<Object> hovered;
    Event<Object*> onAnyPress;
};

bool Takes(const IPressHandler& handler) {
    return handler.TakesPresses();
}
bool Takes(const IClickHandler& handler) {
    return handler.TakesClicks();
}
bool Takes(const IDragHandler& handler) {
    return handler.TakesDrags();
}
bool Takes(const IHoverHandler& handler) {
    return handler.TakesHovers();
}
// The wheel interface has no way to decline, so an enabled handler is enough.
bool Takes(const IWheelHandler&) {
    return true;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Object* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;

    for (Handler* handler : object->FindAll<Handler>()) {
        // The handler interfaces do not derive from Component, so the cast goes across through the
        // whole object.
        if (dynamic_cast<Component&>(*handler).IsActiveAndEnabled() && Takes(*handler)) handlers.push_back(handler);
    }
    return handlers;
}

template <class... Handlers>
bool Handles(const Object* object) {
    return (!HandlersOn<Handlers>(object).empty() || ...);
}

// The search starts with the object itself and gives null when it runs out of parents.
template <class... Handlers>
Object* NearestWith(Object* object) {
    while (object && !Handles<Handlers...>(object)) object = object->Parent();
    return object;
}

/// All who listened when it began are told, even if the first closes the window.
template <class Handler, class Parameter>
void Tell(const Object* object, void (Handler::*method)(Parameter), std::type_identity_t<Parameter> argument) {
    // The list is made before the first call, and an entry may become null while the earlier ones
    // run.
    for (Handler* handler : HandlersOn<Handler>(object)) {
        if (handler) Guarded(dynamic_cast<Component*>(handler), [&] { (handler->*method)(argument); });
    }
}

bool StopsPointers(const Object& object) {
    const auto* graphic = object.Find<UIGraphic>();
    if (graphic && graphic->IsEnabled() && graphic->BlocksPointers()) return true;
    return Handles<IPressHandler, IClickHandler, IDragHandler, IWheelHandler>(&object);
}

Contact Press(int id, Vec2 position) {
    Contact contact{{.id = id, .position = position, .pressPosition = position, .hit = HitAt(position)}, position};
    OnAnyPress().Raise(contact.event.hit);
    // The targets are looked up after the event, so they reflect whatever its listeners enabled or
    // disabled.
    contact.pressed = PressTarget(contact.event.hit);
    contact.dragged = NearestWith<IDragHandler>(contact.event.hit);
    Tell(contact.dragged, &IDragHandler::OnGrab, contact.event);
    Tell(contact.pressed, &IPressHandler::OnPointerDown, contact.event);
    return contact;
}

bool BeginsDrag(const Contact& contact) {
    const auto handlers = HandlersOn<IDragHandler>(contact.dragged);
    if (handlers.empty()) return false;

    // A drag may start at the least motion only if no other object holds the press. Over a button
    // inside a scrolling list, say, the threshold applies and the button can still be clicked.
    const bool isOwn = !contact.pressed || contact.pressed == contact.dragged;
    if (isOwn && std::ranges::any_of(handlers, &IDragHandler::DragsAtOnce)) return true;
    // The threshold is scaled to pixels: at a scale factor of 2 the pointer must move more than
    // 20.
    return Math::Length(contact.event.position - contact.event.pressPosition) > DragThreshold * Canvas::ScaleFactor();
}

void ReportMotion(Contact& contact) {
    PointerEvent& event = contact.event;
    if (event.position == contact.reported || (!contact.isDragging && !BeginsDrag(contact))) return;

    // `reported` stays at the press position until the drag begins, so the first delta includes
    // the distance covered below the threshold.
    event.delta = event.position - std::exchange(contact.reported, event.position);
    if (!std::exchange(contact.isDragging, true)) {
        if (contact.pressed != contact.dragged) {
            // Clearing `pressed` here keeps Lift from sending a second OnPointerUp.
            Tell(std::exchange(contact.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Tell(contact.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Tell(contact.dragged, &IDragHandler::OnDrag, event);
}

void Lift(Contact contact, bool mayClick) {
    // The last motion is reported first, as it may begin a drag and so rule out the click.
    ReportMotion(contact);
    const PointerEvent& event = contact.event;
    // This is decided before OnPointerUp runs, since a handler may hide or move what lies under
    // the pointer.
    const bool clicks = mayClick && !contact.isDragging && PressTarget(HitAt(event.position)) == contact.pressed;
    Tell(contact.pressed, &IPressHandler::OnPointerUp, event);
    if (clicks) Tell(contact.pressed, &IClickHandler::OnPointerClick, event);
    if (contact.isDragging) Tell(contact.dragged, &IDragHandler::OnEndDrag, event);
}

void Apply(const Input::PointerChange& change, std::vector<Contact>& contacts) {
    using enum Input::PointerPhase;
    const auto contact = std::ranges::find(contacts, change.id, [](const Contact& each) { return each.event.id; });
    if (contact != contacts.end()) {
        // A Down for a pointer that is still held ends the old contact where it last was, without
        // a click, before the new press begins.
        if (change.phase != Down) contact->event.position = change.position;
        // Motion is only stored here, so that several moves within a frame reach the drag handlers
        // as one.
        if (change.phase == Move) return;

        Lift(*contact, change.phase == Up);
        contacts.erase(contact);
    }
    if (change.phase == Down) contacts.push_back(Press(change.id, change.position));
}

void Hover(Object* hit) {
    const Ref<Object> now = NearestWith<IHoverHandler>(hit);
    // The new target is stored before the handlers are told, so the state is already current if
    // one of them throws or asks for it.
    const Ref<Object> before = std::exchange(Global<State>().hovered, now);
    if (before == now) return;

    Tell(before, &IHoverHandler::OnHover, false);
    Tell(now, &IHoverHandler::OnHover, true);
}

}  // namespace

Object* HitAt(Vec2 screenPoint) {
    const std::vector<Shown> all = Survey(SurveyFor::Pointing);
    // The survey is walked from its end, because what comes later lies in front.
    for (const Shown& shown : std::views::reverse(all)) {
        if (shown.takesPointers && shown.Contains(screenPoint) && StopsPointers(*shown.object)) return shown.object;
    }
    return nullptr;
}

Object* PressTarget(Object* hit) {
    return NearestWith<IPressHandler, IClickHandler>(hit);
}

Event<Object*>& OnAnyPress() {
    return Global<State>().onAnyPress;
}

void Dispatch() {
    State& state = Global<State>();
    std::optional<Vec2> mouse;
    for (const Input::PointerChange& change : Input::PointerChanges()) {
        Apply(change, state.contacts);
        if (change.id == Input::MousePointer && !Input::IsTouchMode()) mouse = change.position;
    }
    for (Contact& contact : state.contacts) ReportMotion(contact);

    // Hovering is worked out anew only in frames where the mouse has reported a change.
    if (mouse) Hover(HitAt(*mouse));
    // A captured mouse points at nothing, so what it hovered over is told that it has left.
    if (state.hovered && Input::IsMouseCaptured()) Hover(nullptr);
    if (Input::Wheel() != 0) {
        Tell(NearestWith<IWheelHandler>(HitAt(Input::MousePosition())), &IWheelHandler::OnWheel, Input::Wheel());
    }
}

}  // namespace Engine::Pointers
