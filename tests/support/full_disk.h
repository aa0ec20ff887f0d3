#pragma once
// A data folder whose disk can be filled and emptied again: a 2 MB tmpfs where the test may mount one
// (as root), else an ordinary folder whose SQLite writes a shim refuses as a full disk would.
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/failing_vfs.h"
#include "support/temp_dir.h"

class FullDisk {
 public:
  FullDisk() {
    mounted_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=2m") == 0;
    if (!mounted_) vfs_ = std::make_unique<FailingVfs>();
  }
  ~FullDisk() {
    if (mounted_) ::umount(dir_.path().c_str());
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  const std::filesystem::path& folder() const { return dir_.path(); }
  bool RealFileSystem() const { return mounted_; }

  // Leaves about `bytesFree` on the disk; through the shim every write fails.
  void Fill(uintmax_t bytesFree) {
    if (!mounted_) {
      vfs_->FailWrites(SQLITE_FULL);
      return;
    }
    const uintmax_t free = FreeBytes();
    if (free <= bytesFree) return;
    std::ofstream out(Filler(), std::ios::binary | std::ios::app);
    const std::string block(4096, '\0');
    for (uintmax_t left = free - bytesFree; left > 0 && out; left -= std::min<uintmax_t>(left, block.size()))
      out.write(block.data(), static_cast<std::streamsize>(std::min<uintmax_t>(left, block.size())));
  }
  void Empty() {
    if (!mounted_) {
      vfs_->FailWrites(0);
      return;
    }
    std::error_code ec;
    std::filesystem::remove(Filler(), ec);
  }
  uintmax_t FreeBytes() const {
    struct statvfs stats {};
    ::statvfs(dir_.path().c_str(), &stats);
    return static_cast<uintmax_t>(stats.f_bavail) * stats.f_frsize;
  }

 private:
  std::filesystem::path Filler() const { return dir_.path() / "filler"; }

  TempDir dir_;
  bool mounted_ = false;
  std::unique_ptr<FailingVfs> vfs_;
};
