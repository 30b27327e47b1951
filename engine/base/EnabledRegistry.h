#pragma once
// EnabledRegistry: the enabled objects of one kind, process-wide, in the order they were enabled
// (a re-enabled object moves to the end).

#include <vector>

namespace engine {

template <class T> class EnabledRegistry {
public:
  EnabledRegistry() = delete;

  static const std::vector<T*>& items() { return List(); }
  static void Add(T* item) {
    Remove(item);
    List().push_back(item);
  }
  static void Remove(T* item) { std::erase(List(), item); }

private:
  static std::vector<T*>& List() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace engine
