#pragma once

#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

#include <functional>
#include <vector>

namespace Engine {

enum class PathType {
    Linear, // straight segments between the points
    CatmullRom, // a smooth curve through every point
};

// A tween of a position along a path: from where the getter says the object is when the tween
// starts (point 0) through each way point (points 1..n), at an even speed along the path's length;
// the ease shapes the progress along the whole path. A curved path measures its length with
// `resolution` straight pieces per segment. Incremental loops count as Restart. Made by
// TweenEngine::Path.
class PathTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    // Called with a point's index (0 = the start) each time the moving position reaches it.
    using WaypointCallback = std::function<void(int)>;

    PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
        int resolution);

    PathTweener& OnWaypointChange(WaypointCallback callback);

private:
    void Startup() override;
    void Apply(float position, int loop, bool callbacks) override;
    void BeginLoop(int loop) override;
    void ReleaseValues() override;

    Vector3 SegmentPoint(std::size_t segment, float t) const;
    Vector3 PointAt(double distance) const;
    int PointIndexAt(double distance) const;

    Getter getter_;
    Setter setter_;
    WaypointCallback onWaypoint_;
    std::vector<Vector3> points_; // the start, then the way points
    PathType type_;
    int resolution_;
    // Samples along the path: position and distance from the start, `pieces` per segment.
    std::vector<Vector3> samples_;
    std::vector<double> sampleDistance_;
    std::vector<double> pointDistance_;
    int pieces_ = 1;
    int lastPoint_ = -1;
};

} // namespace Engine
