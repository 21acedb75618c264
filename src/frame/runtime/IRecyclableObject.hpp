#pragma once

// An object that ClassObjectPool can recycle.
class IRecyclableObject {
public:
    virtual ~IRecyclableObject() = default;

    // Called by the pool each time the object is handed out, new or reused.
    virtual void Reset() = 0;
    // Called by the pool when the object is handed back, before it is kept or dropped.
    virtual void Cleanup() = 0;
    virtual bool IsUsed() = 0;
    virtual void Spawn() = 0;
    virtual void Respawn() = 0;
};
