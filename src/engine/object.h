#pragma once
// Identity and weak references. Every scene object and component is an Object; a Ref to one reads
// empty once it is destroyed, so no feature ever follows a dangling pointer.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) {}
  // A copy is a new object with an identity of its own.
  Object(const Object&) : life_(std::make_shared<Lifetime>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 private:
  std::shared_ptr<Lifetime> life_;
};

class RefBase;

// While a template is copied, every Ref copied inside the new components is recorded so that
// references into the template are pointed at the matching parts of the copy.
class CloneRecorder {
 public:
  CloneRecorder();
  ~CloneRecorder();
  CloneRecorder(const CloneRecorder&) = delete;
  CloneRecorder& operator=(const CloneRecorder&) = delete;
  static void Record(RefBase* ref);
  template <class Map>
  void Remap(const Map& map);

 private:
  std::vector<RefBase*> refs_;
  CloneRecorder* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& o) : obj_(o.obj_), life_(o.life_) { CloneRecorder::Record(this); }
  RefBase& operator=(const RefBase& o) = default;
  RefBase(RefBase&&) noexcept = default;
  RefBase& operator=(RefBase&&) noexcept = default;

  bool alive() const { return life_ && life_->alive; }
  Object* object() const { return alive() ? obj_ : nullptr; }
  void Retarget(Object* o) {
    obj_ = o;
    life_ = o ? o->lifetime() : nullptr;
  }

 protected:
  explicit RefBase(Object* o) : obj_(o), life_(o ? o->lifetime() : nullptr) {}
  Object* obj_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(static_cast<Object*>(p)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
      : RefBase(static_cast<Object*>(static_cast<T*>(o.get()))) {
    CloneRecorder::Record(this);
  }

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
};

inline thread_local CloneRecorder* g_cloneRecorder = nullptr;

inline CloneRecorder::CloneRecorder() : previous_(g_cloneRecorder) { g_cloneRecorder = this; }
inline CloneRecorder::~CloneRecorder() { g_cloneRecorder = previous_; }
inline void CloneRecorder::Record(RefBase* ref) {
  if (g_cloneRecorder) g_cloneRecorder->refs_.push_back(ref);
}
template <class Map>
void CloneRecorder::Remap(const Map& map) {
  for (RefBase* r : refs_) {
    if (auto it = map.find(r->object()); it != map.end()) r->Retarget(it->second);
  }
}

}  // namespace engine
