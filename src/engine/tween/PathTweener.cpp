/*
 * Moves a value along a path by distance, so the spacing of the points does not change the speed.
 * Startup builds, once, a table of sampled positions with their running distances. Apply eases the
 * time, scales it to a distance, looks up the position for the setter and then walks lastPoint_ to
 * the point reached. The lookups read the tables, so Startup has to run before Apply.
 */
#include "engine/tween/PathTweener.hpp"

#include <algorithm>

namespace Engine {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
    PathType type, int resolution)
    : Tween(duration)
    , getter_(std::move(getter))
    , setter_(std::move(setter))
    , points_(std::move(waypoints))
    , type_(type)
    , resolution_(std::max(1, resolution))
{
}

PathTweener& PathTweener::OnWaypointChange(WaypointCallback callback)
{
    onWaypoint_ = std::move(callback);
    return *this;
}

void PathTweener::Startup()
{
    // The start goes in front, which shifts the given points to index 1 and up. It also keeps the
    // tables from being empty when no waypoints were given.
    points_.insert(points_.begin(), getter_ ? getter_() : Vector3 {});
    // A straight segment is exact with one piece; a curve needs more. Three waypoints with 10
    // pieces each give 31 samples but only 4 point distances.
    pieces_ = type_ == PathType::Linear ? 1 : resolution_;
    samples_.assign(1, points_.front());
    sampleDistance_.assign(1, 0.0);
    pointDistance_.assign(1, 0.0);
    for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int piece = 1; piece <= pieces_; ++piece) {
            Vector3 p = SegmentPoint(segment, static_cast<float>(piece) / static_cast<float>(pieces_));
            sampleDistance_.push_back(sampleDistance_.back() + Vector3::Distance(samples_.back(), p));
            samples_.push_back(p);
        }
        pointDistance_.push_back(sampleDistance_.back());
    }
}

void PathTweener::Apply(float position, int loop, bool callbacks)
{
    const bool backwards = Loops() == LoopType::Yoyo && loop % 2 == 1;
    // Mirroring the time, not the result, plays the ease itself in reverse: with a duration of 2,
    // position 0.5 of loop 1 is evaluated at 1.5.
    const float time = backwards ? LoopDuration() - position : position;
    // The path has no samples outside its ends, so curves that leave 0..1 are held at the nearest
    // end.
    const float progress
        = Mathf::Clamp01(EaseEvaluate(EaseType(), time, LoopDuration(), Overshoot(), Period()));
    const double distance = progress * sampleDistance_.back();
    if (setter_)
        setter_(PointAt(distance));
    // Report every point passed since the last update, in the order they were passed.
    const int point = PointIndexAt(distance);
    while (lastPoint_ != point && IsActive()) {
        // Going one index at a time, a jump from point 1 to point 4 reports 2, 3 and 4. The index
        // also moves when callbacks are off, so skipped points are not reported later.
        lastPoint_ += lastPoint_ < point ? 1 : -1;
        if (callbacks && onWaypoint_)
            onWaypoint_(lastPoint_);
    }
}

void PathTweener::BeginLoop(int)
{
    // Yoyo keeps the index, so the point where it turns is not reported twice.
    if (Loops() != LoopType::Yoyo)
        lastPoint_ = -1; // a restart reaches the start again
}

void PathTweener::ReleaseValues()
{
    getter_ = nullptr;
    setter_ = nullptr;
    onWaypoint_ = nullptr;
}

// At t = 0 the curve formula gives p1 and at t = 1 it gives p2, so neighbouring segments meet at
// the points.
Vector3 PathTweener::SegmentPoint(std::size_t segment, float t) const
{
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear)
        return Vector3::Lerp(p1, p2, t);
    // Uniform Catmull-Rom; the end points stand in for their missing neighbours.
    const Vector3& p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vector3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2
               + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3)
        * 0.5f;
}

Vector3 PathTweener::PointAt(double distance) const
{
    // Finds the first sample at or beyond the distance, then blends from the one before. With
    // samples at 0, 2 and 5, a distance of 3 lies a third of the way from the second to the third.
    auto it = std::lower_bound(sampleDistance_.begin(), sampleDistance_.end(), distance);
    if (it == sampleDistance_.begin())
        return samples_.front();
    if (it == sampleDistance_.end())
        return samples_.back();
    const std::size_t i = static_cast<std::size_t>(it - sampleDistance_.begin());
    const double span = sampleDistance_[i] - sampleDistance_[i - 1];
    const float t = span > 0.0 ? static_cast<float>((distance - sampleDistance_[i - 1]) / span) : 1.f;
    return Vector3::Lerp(samples_[i - 1], samples_[i], t);
}

int PathTweener::PointIndexAt(double distance) const
{
    // The last point whose distance has been reached.
    auto it = std::upper_bound(pointDistance_.begin(), pointDistance_.end(), distance + 1e-9);
    // Points that share a distance resolve to the last of them: with 0, 4, 4, 9 and a distance of
    // 4 the result is 2.
    return static_cast<int>(it - pointDistance_.begin()) - 1;
}

} // namespace Engine
