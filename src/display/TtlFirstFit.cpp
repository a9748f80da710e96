// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlFirstFit.h"

#include <algorithm>

void TtlFirstFit::Clear() {
    m_capacity = 0;
    m_tree.clear();
    m_bays.clear();
}

void TtlFirstFit::Grow() {
    // Capacity doubles and never drops below 16, so it stays a power of two: 16, then 32, then 64.
    const int capacity = std::max(16, 2 * m_capacity);
    std::vector<double> tree(size_t(2 * capacity), kFree);
    // Leaves move from offset m_capacity to the new capacity; the new leaves keep kFree.
    for (int i = 0; i < m_capacity; ++i)
        tree[size_t(capacity + i)] = m_tree[size_t(m_capacity + i)];
    // Parents are rebuilt from the highest index down, so both children are always final before
    // their minimum is taken.
    for (int node = capacity - 1; node >= 1; --node)
        tree[size_t(node)] = std::min(tree[size_t(2 * node)], tree[size_t(2 * node + 1)]);
    m_tree.swap(tree);
    m_capacity = capacity;
}

void TtlFirstFit::Append(int bay, double occupiedUntil) {
    if (int(m_bays.size()) == m_capacity)
        Grow();
    m_bays.push_back(bay);
    Update(int(m_bays.size()) - 1, occupiedUntil);
}

void TtlFirstFit::Update(int position, double occupiedUntil) {
    int node = m_capacity + position;
    m_tree[size_t(node)] = occupiedUntil;
    // Walks up to the root and recomputes each minimum.
    for (node /= 2; node >= 1; node /= 2)
        m_tree[size_t(node)] = std::min(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
}
