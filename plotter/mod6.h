// The loads of the current action drawn over the structure, as the engineer
// entered them, and the section labels of the bars.
//
// A load is drawn on its bar at its position along the flexible part (from
// the end of the rigid zone at node 1), on the side of the local axis it
// pushes from: above beams drawn from their left end. Loads of types 6 to 8
// are not drawn.
#pragma once

namespace lumbrax {

// The frame (structure, supports, bar numbers) and the loads of action sol
// at escala_c pixels per load unit.
void visuali_soli(double escala_c, int *X, int *Y);
// The frame and the section of every horizontal and vertical bar.
void visuali_sec(int *X, int *Y);
// The loads of action i (0-based); 0, or -1 when aux_D cannot be read (a
// line on the graphics screen tells it; no load is drawn).
int visuali_accoes(int i, double escala_c, const int *X, const int *Y);
void visuali_seccoes(const int *X, const int *Y);

}  // namespace lumbrax
