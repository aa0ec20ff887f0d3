#pragma once
// The UI tree as JSON, for tools and tests: [{"path","active","text","sprite"}, ...] in drawing order.
#include <string>

namespace engine {

class Scene;

std::string DumpUi(const Scene& scene);

}  // namespace engine
