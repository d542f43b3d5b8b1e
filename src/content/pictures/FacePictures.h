#pragma once
// Portraits of the customer as each kind of task finds him: a full beard to cut, a beard in
// lather to wash, a mop of hair to cut. The results screen shows them beside the goal, the
// task list on its panels and the intro on the arriving customer.

#include <memory>

#include "core/TaskType.h"

class UiSprites;
namespace host {
struct Sprite;
}

class FacePictures {
public:
    explicit FacePictures(UiSprites& sprites) : sprites_(sprites) {}

    std::shared_ptr<host::Sprite> Customer(TaskType type);

private:
    UiSprites& sprites_;
};
