#pragma once
// Gives the customer one of three face materials, never the same one twice in a row; the
// number of the next customer's face is kept in the settings store.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Renderer;
}

class Face : public host::Component {
public:
    host::Ref<host::Renderer> eyeRederer;

protected:
    void OnFirstFrame() override;

private:
    void CahngeMaterial();
    int ProduceRandomNumber();
};
