// What owns scheduled calls and routines: a behaviour in the game, a stand-in in the
// scheduler's tests. The scheduler knows its owners by this face only.
#pragma once

#include <memory>
#include <string>

namespace ff {

class ScheduleOwner {
  public:
    // Expires when the owner is freed: the scheduler never reaches an owner that is gone.
    virtual std::weak_ptr<const void> OwnerLife() const = 0;
    // Whether its calls and routines may still run; false once its object is destroyed.
    virtual bool OwnerAlive() const = 0;
    // The name the log gives it.
    virtual const char* OwnerName() const = 0;
    // Runs the named operation; false when it has none of that name.
    virtual bool RunOperation(const std::string& name) = 0;

  protected:
    ScheduleOwner() = default;
    ~ScheduleOwner() = default;
    ScheduleOwner(const ScheduleOwner&) = default;
    ScheduleOwner& operator=(const ScheduleOwner&) = default;
};

}  // namespace ff
