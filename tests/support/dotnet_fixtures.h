#pragma once
// The files .NET's own BinaryFormatter wrote (tools/dotnet_fixtures/make_fixtures.sh), as committed.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/files.h"

inline std::filesystem::path DotNetFixture(const std::string& name) {
  return std::filesystem::path(IA_SOURCE_DIR) / "tests" / "fixtures" / "dotnet" / name;
}

inline std::string DotNetFixtureBytes(const std::string& name) {
  return engine::ReadFile(DotNetFixture(name)).value_or(std::string());
}
