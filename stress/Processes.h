// Child processes, and memory in which they leave word that outlasts their death.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarn {

// 0, or 1 after printing what the work threw.
int ExitCodeOf(const std::function<void()>& work);
// The caller must have no database open.
pid_t Spawn(const std::function<void()>& work);
// Whether all of them ended by themselves, and well.
bool AwaitAll(const std::vector<pid_t>& children);

template <class T>
std::shared_ptr<T> SharedWithChildren()
{
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return {new (memory) T(), [](T* shared) { munmap(shared, sizeof(T)); }};
}

} // namespace tarn
