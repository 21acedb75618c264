#include "engine/physics/Collider2D.hpp"

#include "engine/physics/Physics2D.hpp"

namespace Engine {

void Collider2D::OnEnable()
{
    Physics2D::Instance().Add(this);
}

void Collider2D::OnDisable()
{
    Physics2D::Instance().Remove(this);
}

} // namespace Engine
