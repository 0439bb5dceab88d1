#include "activities/history/question_order.h"

#include <cmath>

namespace history {

QList<int> buildQuestionOrder(int count, const Draw &draw)
{
    QList<int> order;
    if (count <= 0)
        return order;
    QList<bool> used(count + 1, false);
    order.reserve(count);
    while (order.size() < count) {
        int r = 0;
        for (int attempt = 0; attempt < MaxRedraws; ++attempt) {
            // In single precision, as the record number was always worked out; a value of u so
            // near 1 that the product rounds up to count + 1 stands for the last record.
            const float u = draw ? draw() : 0.0f;
            int candidate = int(std::floor(float(count) * u + 1.0f));
            candidate = qBound(1, candidate, count);
            if (!used[candidate]) {
                r = candidate;
                break;
            }
        }
        if (r == 0)
            for (int n = 1; n <= count; ++n)
                if (!used[n]) {
                    r = n;
                    break;
                }
        used[r] = true;
        order.append(r);
    }
    return order;
}

} // namespace history
