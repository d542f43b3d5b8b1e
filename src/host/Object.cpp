/*
 * Numbers objects upward from 1 in order of construction.
 */
#include "host/Object.h"

namespace host {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

}  // namespace host
