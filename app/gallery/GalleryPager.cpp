/*
 * Works the page out from the total time rather than counting turns, and switches objects only
 * when the page changes: with 4 pages, 13.5 s is turn 4, so page 0.
 */
#include "app/gallery/GalleryPager.h"

#include <cmath>

#include "engine/core/Time.h"

namespace app {

void GalleryPager::AddPage(engine::GameObject& page) {
  page.SetActive(pages_.empty());
  pages_.emplace_back(page);
}

void GalleryPager::Update() {
  elapsed_ += engine::Time::deltaTime;
  if (pages_.empty()) return;
  Show(static_cast<int>(std::floor(elapsed_ / PAGE_SECONDS)) % PageCount());
}

void GalleryPager::Show(int page) {
  if (page == current_) return;
  current_ = page;
  for (int i = 0; i < PageCount(); ++i)
    if (auto* p = pages_[static_cast<std::size_t>(i)].Get()) p->SetActive(i == page);
}

}  // namespace app
