// The sound at a slow phone's frame rate: with the game held to 10 frames a second, the lobby's music
// plays on without a gap (the audio queue grows to cover the longer frames).
export async function slowFrameSound(page, check, state, waitState) {
  await check('the music plays on without a gap at 10 frames a second', async () => {
    await waitState(page, (s) => s.scene === 'Lobby' && !s.loading, 'the lobby');
    await page.evaluate(() => Module._orbit_hold_frame_rate(10));
    // A second to settle on the slower rate (the first long frame may find the short queue empty).
    await page.waitForTimeout(1500);
    const before = await state(page);
    await page.waitForTimeout(6000);
    const after = await state(page);
    await page.evaluate(() => Module._orbit_hold_frame_rate(0));
    const frames = after.frames - before.frames;
    if (frames < 30 || frames > 90) throw new Error(`${frames} frames in six seconds: the rate was not held at 10`);
    if (after.audioUnderruns !== before.audioUnderruns)
      throw new Error(`the sound ran dry ${after.audioUnderruns - before.audioUnderruns} times (${after.audioQueuedMs} ms queued)`);
    if (after.audioQueuedMs < 150) throw new Error(`only ${after.audioQueuedMs} ms of sound queued at 100 ms a frame`);
    if (!(after.audioPeak > 0.01)) throw new Error(`the lobby's music is silent (loudest sample ${after.audioPeak})`);
  });
}
