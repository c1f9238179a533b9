// Contacts and spin. A scene has a few dozen colliders and few of them listen, so the pass tests only the pairs that
// someone hears about, each shape taken once per step.
#include "engine/core/faults.h"
#include "engine/core/phase_hooks.h"
#include "engine/physics/shared.h"
#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

struct Contact {
    Ref<Collider2D> a, b;
};

struct Contacts {
    Contacts() {
        PhaseHooks::AfterPhysics([] { Runtime::State<Contacts>().Step(); });
    }
    void Step();
    void End(Collider2D& collider);

    std::vector<Contact> touching;
};

bool Listens(const Collider2D& collider) {
    for (const auto& component : collider.GetNode().Components())
        if (dynamic_cast<ContactListener*>(component.get()) && component->IsActiveAndEnabled()) return true;
    return false;
}

// Either way round: the order of the enabled list changes when a collider is switched off and on again.
bool Same(const Contact& one, const Contact& other) {
    return (one.a == other.a && one.b == other.b) || (one.a == other.b && one.b == other.a);
}

void Tell(const Ref<Collider2D>& own, const Ref<Collider2D>& other,
          void (ContactListener::*hear)(Collider2D&, Collider2D&)) {
    // By index, and looked up again each time: a listener may add components or switch things off.
    for (size_t i = 0; own && other && i < own->GetNode().Components().size(); ++i) {
        Component& component = *own->GetNode().Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsActiveAndEnabled())
            Faults::Guard("a contact listener", [&] { (listener->*hear)(*own, *other); });
    }
}

void Contacts::Step() {
    struct Entry {
        Ref<Collider2D> collider;
        std::vector<ConvexShape> shapes;
        bool listens;
    };
    std::vector<Entry> entries;
    for (const Ref<Collider2D>& collider : PhysicsShared::Enabled())
        if (collider && collider->IsActiveAndEnabled())
            entries.push_back({collider, collider->WorldShapes(), Listens(*collider)});

    std::vector<Contact> now;
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if ((entries[i].listens || entries[j].listens) &&
                PhysicsShared::Touch(entries[i].shapes, entries[j].shapes))
                now.push_back({entries[i].collider, entries[j].collider});

    const std::vector<Contact> before = std::exchange(touching, now);
    for (const Contact& contact : before) {
        if (std::ranges::any_of(now, [&](const Contact& other) { return Same(contact, other); })) continue;
        Tell(contact.a, contact.b, &ContactListener::OnContactEnd);
        Tell(contact.b, contact.a, &ContactListener::OnContactEnd);
    }
    for (const Contact& contact : now) {
        const bool isNew = std::ranges::none_of(before, [&](const Contact& other) { return Same(contact, other); });
        const auto hear = isNew ? &ContactListener::OnContactBegin : &ContactListener::OnContactStay;
        Tell(contact.a, contact.b, hear);
        Tell(contact.b, contact.a, hear);
    }
}

// Told at once rather than at the next pass, while the other side can still be named.
void Contacts::End(Collider2D& collider) {
    const Ref<Collider2D> gone(&collider);
    std::vector<Contact> ended;
    std::erase_if(touching, [&](const Contact& contact) {
        const bool isOver = contact.a == gone || contact.b == gone;
        if (isOver) ended.push_back(contact);
        return isOver;
    });
    for (const Contact& contact : ended) {
        Tell(contact.a, contact.b, &ContactListener::OnContactEnd);
        Tell(contact.b, contact.a, &ContactListener::OnContactEnd);
    }
}

}  // namespace

void PhysicsShared::StartContacts() { Runtime::State<Contacts>(); }

void PhysicsShared::EndContactsOf(Collider2D& collider) {
    if (auto* contacts = Runtime::FindService<Contacts>()) contacts->End(collider);
}

void Rigidbody2D::OnPhysics() {
    if (_angularVelocity != 0) GetNode().SetRotation(GetNode().Rotation() + _angularVelocity * Time::Delta);
}

}  // namespace Orvane
