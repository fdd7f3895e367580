/** \file
 * Helpers of alpha.
 */

/** Adds in alpha. */
int alphaAdd(int a, int b);
