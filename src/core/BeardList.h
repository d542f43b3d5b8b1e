#pragma once
// A list of piece records. Lists are shared, not copied: the wash rebuilds the beard from the
// very list the cut left behind.

#include <memory>
#include <vector>

#include "core/BeardDetails.h"

using BeardList = std::vector<std::shared_ptr<BeardDetails>>;
using SharedBeardList = std::shared_ptr<BeardList>;
