/*
 * Each enabling unparents the object first, then overwrites its rigidbody's velocity and spin.
 */
#include "run/FlyOff.h"

#include "platform/physics/Rigidbody.h"

void FlyOff::OnEnable() {
    Owner().SetParent(nullptr, true);
    auto* body = GetComponent<platform::Rigidbody>();
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
}
