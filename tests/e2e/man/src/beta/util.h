/** \file
 * Helpers of beta.
 */

/** Adds in beta. */
int betaAdd(int a, int b);
