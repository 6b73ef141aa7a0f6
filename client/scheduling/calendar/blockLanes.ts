// Side by side placement of overlapping visits in one column.

/** Where a block sits across its column: `span` of `columns` sub-columns, starting at `offset`. */
export interface LanePlace {
  readonly offset: number;
  readonly span: number;
  readonly columns: number;
}

function gcd(a: number, b: number): number {
  return b === 0 ? a : gcd(b, a % b);
}

function lcm(a: number, b: number): number {
  return (a / gcd(a, b)) * b;
}

/**
 * The lane of every block of a column (start and end in minutes). Blocks that overlap, directly or through others,
 * form a cluster that shares its lane count; each block takes the first free lane. The column is split into the
 * least common multiple of all lane counts, so every cluster's lanes are whole sub-columns.
 */
export function laneLayout(blocks: readonly { readonly id: string; readonly start: number; readonly end: number }[]): Map<string, LanePlace> {
  const sorted = [...blocks].sort((a, b) => a.start - b.start || a.end - b.end);
  const placed: { id: string; lane: number; lanes: number }[] = [];
  let cluster: { id: string; lane: number; lanes: number }[] = [];
  let laneEnds: number[] = [];
  let clusterEnd = -Infinity;
  const close = () => {
    for (const member of cluster) member.lanes = laneEnds.length;
    cluster = [];
    laneEnds = [];
  };
  for (const block of sorted) {
    if (cluster.length > 0 && block.start >= clusterEnd) close();
    let lane = laneEnds.findIndex((end) => end <= block.start);
    if (lane === -1) lane = laneEnds.push(block.end) - 1;
    laneEnds[lane] = block.end;
    clusterEnd = cluster.length === 0 ? block.end : Math.max(clusterEnd, block.end);
    const member = { id: block.id, lane, lanes: 1 };
    cluster.push(member);
    placed.push(member);
  }
  close();
  const columns = placed.reduce((all, member) => lcm(all, member.lanes), 1);
  return new Map(placed.map((member) => {
    const span = columns / member.lanes;
    return [member.id, { offset: member.lane * span, span, columns }];
  }));
}
